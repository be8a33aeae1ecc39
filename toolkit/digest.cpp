/*
 * Hashes a whole in-memory byte string in one call, keeping no state.
 */
#include "toolkit/digest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

namespace tk {

std::string Sha256Hex(std::string_view bytes) {
  // The explicit length keeps embedded zero bytes in the hash.
  QByteArray sum = QCryptographicHash::hash(
      QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
      QCryptographicHash::Sha256);
  return sum.toHex().toStdString();
}

}  // namespace tk
