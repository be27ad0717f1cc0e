#pragma once

#include <filesystem>

namespace trivanta::paquete {

// A new file beside a destination, removed unless it is put in the destination's place. Output
// is written there first, so that a failure never leaves a half-written file under the real
// name nor destroys the previous one.
class FicheroTemporal
{
public:
    // Throws Error when the folder does not accept a new file.
    explicit FicheroTemporal(const std::filesystem::path &destino);
    ~FicheroTemporal();
    FicheroTemporal(const FicheroTemporal &) = delete;
    FicheroTemporal &operator=(const FicheroTemporal &) = delete;

    const std::filesystem::path &ruta() const { return ruta_; }
    // Gives the file the usual permissions and renames it over the destination.
    void colocar();

private:
    std::filesystem::path destino_;
    std::filesystem::path ruta_;
};

} // namespace trivanta::paquete
