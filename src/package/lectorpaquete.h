#pragma once

#include "package/conjuntodatos.h"
#include "package/registrocambios.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace trivanta::paquete {

// Reads a data-packet file into a dataset with a streaming parser. The files declare no
// encoding; they are Windows-1252, which the parser reads byte for byte as ISO-8859-1 so that
// every byte comes back unchanged.
class LectorPaquete
{
public:
    explicit LectorPaquete(ConjuntoDatos &destino);

    // Throw Error naming the file (and the row and field where it applies).
    void leer(const std::filesystem::path &fichero);
    void leerMemoria(std::string_view contenido, const std::string &nombre);

    // The parser's callbacks; not for other callers.
    void inicioElemento(const char *nombre, const char **atributos);
    void finElemento(const char *nombre);

private:
    template <typename Alimentar> void analizar(const std::string &nombre, Alimentar alimentar);
    void definirCampo(const char **atributos);
    void leerParametros(const char **atributos);
    void leerFila(const char **atributos);
    void ponerAtributo(std::size_t columna, const char *valor);
    std::size_t columnaDeAtributo(std::string_view atributo);
    void aplicarCambios();

    ConjuntoDatos &destino_;
    std::vector<DefinicionCampo> campos_;
    std::vector<std::string> atributos_;
    std::unordered_map<std::string, std::size_t> porAtributo_;
    std::vector<std::string> pila_;
    bool camposCerrados_ = false;
    std::size_t filasLeidas_ = 0;
    std::vector<std::uint8_t> estados_;
    std::vector<EntradaCambio> cambios_;
    bool hayCambios_ = false;
    std::string bytes_;
};

} // namespace trivanta::paquete
