#pragma once

#include <stdexcept>
#include <string>

namespace trivanta {

// Root of the program's failures (database, files, archives). Layers on the way up add what
// they were doing and rethrow, so that the message shown to the user says where it happened.
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string &mensaje);

    void anyadirContexto(const std::string &contexto);
    const char *what() const noexcept override;

private:
    std::string texto_;
};

} // namespace trivanta
