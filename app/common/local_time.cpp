/*
 * Splits the system clock's time into local calendar fields, without localtime's shared buffer.
 */
#include "app/common/local_time.h"

std::tm LocalNow() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}
