#pragma once

#include "db/firebird.h"
#include "shell/valor.h"

#include <vector>

namespace trivanta::db {

// A message of input values laid out as the server expects it. Each value is described by its
// own type (text as text, numbers as numbers), so that the server converts it to the
// parameter's type and reports a value that does not fit with its own error.
class MensajeEntrada
{
public:
    MensajeEntrada(Firebird::IAttachment *attachment, Firebird::ITransaction *transaccion,
                   Firebird::IMessageMetadata *declarados, const std::vector<Valor> &valores);

    Firebird::IMessageMetadata *metadatos() const { return metadatos_.get(); }
    unsigned char *datos() { return buffer_.data(); }

private:
    fb::Propio<Firebird::IMessageMetadata> metadatos_;
    std::vector<unsigned char> buffer_;
};

// The value of field i of an output message (blobs are read in full).
Valor leerCampo(Firebird::IAttachment *attachment, Firebird::ITransaction *transaccion,
                Firebird::IMessageMetadata *metadatos, unsigned i, const unsigned char *buffer);

} // namespace trivanta::db
