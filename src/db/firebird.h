#pragma once

#include <firebird/Interface.h>

#include <utility>

namespace trivanta::db::fb {

Firebird::IMaster *maestro();
Firebird::IUtil *utilidades();
// The client's dispatcher: it picks the embedded engine for a bare path and the network for
// "host:/path", as the client library's own configuration says.
Firebird::IProvider *proveedor();

// A status vector for one call; comprobar() turns an error into ErrorBaseDatos.
class Estado
{
public:
    Estado();
    ~Estado();
    Estado(const Estado &) = delete;
    Estado &operator=(const Estado &) = delete;

    Firebird::CheckStatusWrapper *operator&() { return &envoltorio_; }
    bool hayError() const;
    void comprobar();

private:
    Firebird::IStatus *estado_;
    Firebird::CheckStatusWrapper envoltorio_;
};

// Move-only owner of a reference-counted Firebird interface. A call that consumes the
// interface (commit, detach, close, free) is followed by soltar(); otherwise the owner releases.
template <typename T> class Propio
{
public:
    Propio() = default;
    explicit Propio(T *puntero) : puntero_(puntero) {}
    Propio(Propio &&otro) noexcept : puntero_(std::exchange(otro.puntero_, nullptr)) {}
    Propio &operator=(Propio &&otro) noexcept
    {
        if (this != &otro) {
            reiniciar(std::exchange(otro.puntero_, nullptr));
        }
        return *this;
    }
    Propio(const Propio &) = delete;
    Propio &operator=(const Propio &) = delete;
    ~Propio() { reiniciar(); }

    void reiniciar(T *puntero = nullptr)
    {
        if (puntero_ != nullptr) {
            puntero_->release();
        }
        puntero_ = puntero;
    }
    void soltar() { puntero_ = nullptr; }

    T *get() const { return puntero_; }
    T *operator->() const { return puntero_; }
    explicit operator bool() const { return puntero_ != nullptr; }

private:
    T *puntero_ = nullptr;
};

} // namespace trivanta::db::fb
