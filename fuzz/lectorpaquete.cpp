// libFuzzer target for the data-packet reader: any input must end in a loaded dataset or in an
// Error, never in a crash, a hang or undefined behaviour.
#include "package/lectorpaquete.h"
#include "package/conjuntodatos.h"
#include "shell/error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano)
{
    using namespace trivanta;
    paquete::ConjuntoDatos conjunto;
    try {
        paquete::LectorPaquete(conjunto).leerMemoria(
            std::string_view(reinterpret_cast<const char *>(datos), tamano), "fuzz.xml");
        if (!conjunto.campos().empty()) {
            conjunto.ponerIndice(conjunto.campos().front().nombre);
        }
        for (conjunto.primero(); !conjunto.eof(); conjunto.siguiente()) {
            conjunto.registro();
        }
    } catch (const Error &) {
    }
    return 0;
}
