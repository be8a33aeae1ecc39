/*
 * Lets FluidSynth load a soundfont from memory. A ServedFont publishes a name and its bytes; the
 * open callback matches that name, and each handle then reads and seeks with a position of its
 * own.
 */
#include "toolkit/audio/module/served_font.h"

#include <cstdio>
#include <cstring>

namespace tk::audio {

namespace {

const std::string* servedBytes = nullptr;
const std::string* servedName = nullptr;

struct ServedFile {
  const std::string* bytes;
  fluid_long_long_t at = 0;
};

void* OpenServed(const char* name) {
  // Both pointers are set and cleared together, so checking one covers the other.
  if (servedBytes == nullptr || *servedName != name) return nullptr;
  return new ServedFile{servedBytes};
}

int ReadServed(void* buffer, fluid_long_long_t count, void* handle) {
  auto* f = static_cast<ServedFile*>(handle);
  // Subtracting keeps a huge count from overflowing. With 10 bytes and `at` 8, a count of 3 fails
  // and nothing moves.
  if (count < 0 || count > fluid_long_long_t(f->bytes->size()) - f->at) return FLUID_FAILED;
  std::memcpy(buffer, f->bytes->data() + f->at, std::size_t(count));
  f->at += count;
  return FLUID_OK;
}

int SeekServed(void* handle, fluid_long_long_t offset, int origin) {
  auto* f = static_cast<ServedFile*>(handle);
  const fluid_long_long_t size = fluid_long_long_t(f->bytes->size());
  const fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? f->at : size;
  if (base + offset < 0 || base + offset > size) return FLUID_FAILED;
  f->at = base + offset;
  return FLUID_OK;
}

fluid_long_long_t TellServed(void* handle) { return static_cast<ServedFile*>(handle)->at; }

int CloseServed(void* handle) {
  delete static_cast<ServedFile*>(handle);
  return FLUID_OK;
}

}  // namespace

void ServeFromMemory(fluid_sfloader_t* loader) {
  fluid_sfloader_set_callbacks(loader, OpenServed, ReadServed, SeekServed, TellServed, CloseServed);
}

// Only addresses are kept, so both strings must outlive this object.
ServedFont::ServedFont(const std::string& name, const std::string& bytes) {
  servedName = &name;
  servedBytes = &bytes;
}

ServedFont::~ServedFont() {
  servedBytes = nullptr;
  servedName = nullptr;
}

}  // namespace tk::audio
