// An audio module that cannot be loaded: it needs a library that is not there.
extern "C" int uta_missing_dependency();
extern "C" __attribute__((visibility("default"))) void* uta_audio_back_end(int) {
  return reinterpret_cast<void*>(static_cast<long>(uta_missing_dependency()));
}
