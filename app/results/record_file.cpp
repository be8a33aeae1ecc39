// Loading and saving the stored results.
#include "app/main.h"
#include "records/file_io.h"
#include "records/record_format.h"

void TZashiki::ResLD() {
  const std::string path = Dir("\\Data\\記録.dat");
  if (!FileExists(path)) return;
  ParseRecords(ReadFileBytes(path), Seiseki, path);
}

void TZashiki::ResSV() {
  song1();
  WriteFileAtomically(Dir("\\Data\\記録.dat"), FormatRecords(Seiseki));
}
