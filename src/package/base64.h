#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trivanta::paquete {

// The format keeps binary values ("bin.hex") in base64.
void anyadirBase64(std::string &destino, std::string_view bytes);
// Whitespace is skipped; empty when the text is not base64.
std::optional<std::string> desdeBase64(std::string_view texto);

} // namespace trivanta::paquete
