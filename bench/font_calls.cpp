// What the text of a launch costs, call by call: preloaded into a process, it counts and
// times the font library calls that Qt's text makes on the main thread (fontconfig's set-up
// and matching, FreeType's face opening and glyph loading, HarfBuzz's shaping) and prints
// them when the process ends, glyph loads also by face and pixel size:
//
//   LD_PRELOAD=build/rel/bench/libfont_calls.so build/rel/bench/launch_first_paint
//
// (from a start folder holding the skeleton, under a display). A glyph load is counted
// once, however often FreeType's auto-hinter loads the outline again inside it. Only the
// main thread is counted: Qt keeps its font engines per thread, so the main thread's calls
// are what stands between launch and the first paint.
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <pthread.h>
#include <time.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Tally {
  long calls = 0;
  double ms = 0;
};

pthread_t mainThread;
bool printed = false;
thread_local int glyphDepth = 0;

std::map<std::string, Tally>& Calls() {
  static auto* calls = new std::map<std::string, Tally>;  // lives until _Exit
  return *calls;
}
std::map<std::string, Tally>& GlyphsByFace() {
  static auto* faces = new std::map<std::string, Tally>;
  return *faces;
}

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool OnMain() { return pthread_equal(mainThread, pthread_self()) != 0; }

void Add(std::map<std::string, Tally>& to, const std::string& what, double since) {
  Tally& t = to[what];
  ++t.calls;
  t.ms += Now() - since;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void Print() {
  if (printed || Calls().empty()) return;  // a process that drew no text says nothing
  printed = true;
  std::fprintf(stderr, "font calls on the main thread:\n");
  for (const auto& [name, t] : Calls())
    std::fprintf(stderr, "  %-26s %6ld calls %9.3f ms\n", name.c_str(), t.calls, t.ms);
  std::fprintf(stderr, "glyph loads by face and pixel size:\n");
  for (const auto& [name, t] : GlyphsByFace())
    std::fprintf(stderr, "  %-36s %6ld loads %9.3f ms\n", name.c_str(), t.calls, t.ms);
}

struct PrintAtExit {
  PrintAtExit() { mainThread = pthread_self(); }
  ~PrintAtExit() { Print(); }
} printAtExit;

}  // namespace

extern "C" {

FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph, FT_Int32 flags) {
  static auto next = Next<FT_Error (*)(FT_Face, FT_UInt, FT_Int32)>("FT_Load_Glyph");
  const double start = Now();
  ++glyphDepth;
  const FT_Error e = next(face, glyph, flags);
  --glyphDepth;
  if (glyphDepth == 0 && OnMain()) {
    Add(Calls(), "FT_Load_Glyph", start);
    std::string key = face->family_name != nullptr ? face->family_name : "?";
    if (face->size != nullptr) key += " " + std::to_string(face->size->metrics.y_ppem) + " px";
    Add(GlyphsByFace(), key, start);
  }
  return e;
}

FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long index, FT_Face* face) {
  static auto next = Next<FT_Error (*)(FT_Library, const char*, FT_Long, FT_Face*)>("FT_New_Face");
  const double start = Now();
  const FT_Error e = next(library, path, index, face);
  if (OnMain()) Add(Calls(), "FT_New_Face", start);
  return e;
}

FcBool FcInit() {
  static auto next = Next<FcBool (*)()>("FcInit");
  const double start = Now();
  const FcBool r = next();
  if (OnMain()) Add(Calls(), "FcInit", start);
  return r;
}

FcBool FcConfigSubstitute(FcConfig* config, FcPattern* pattern, FcMatchKind kind) {
  static auto next =
      Next<FcBool (*)(FcConfig*, FcPattern*, FcMatchKind)>("FcConfigSubstitute");
  const double start = Now();
  const FcBool r = next(config, pattern, kind);
  if (OnMain()) Add(Calls(), "FcConfigSubstitute", start);
  return r;
}

FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result) {
  static auto next = Next<FcPattern* (*)(FcConfig*, FcPattern*, FcResult*)>("FcFontMatch");
  const double start = Now();
  FcPattern* r = next(config, pattern, result);
  if (OnMain()) Add(Calls(), "FcFontMatch", start);
  return r;
}

FcFontSet* FcFontSort(FcConfig* config, FcPattern* pattern, FcBool trim, FcCharSet** csp,
                      FcResult* result) {
  static auto next =
      Next<FcFontSet* (*)(FcConfig*, FcPattern*, FcBool, FcCharSet**, FcResult*)>("FcFontSort");
  const double start = Now();
  FcFontSet* r = next(config, pattern, trim, csp, result);
  if (OnMain()) Add(Calls(), "FcFontSort", start);
  return r;
}

// HarfBuzz's types stay opaque: only the call is timed.
struct hb_font_t;
struct hb_buffer_t;
struct hb_feature_t;
int hb_shape_full(hb_font_t* font, hb_buffer_t* buffer, const hb_feature_t* features,
                  unsigned int count, const char* const* shapers) {
  static auto next =
      Next<int (*)(hb_font_t*, hb_buffer_t*, const hb_feature_t*, unsigned int,
                   const char* const*)>("hb_shape_full");
  const double start = Now();
  const int r = next(font, buffer, features, count, shapers);
  if (OnMain()) Add(Calls(), "hb_shape_full (with loads)", start);
  return r;
}

// The launch benchmarks end with _Exit, which runs no destructor. (It never returns, as
// the C library's own declaration says; clang takes the attribute only from that first one.)
void _Exit(int status) {
  Print();
  static auto next = Next<void (*)(int)>("_Exit");
  next(status);
  __builtin_unreachable();
}

}  // extern "C"
