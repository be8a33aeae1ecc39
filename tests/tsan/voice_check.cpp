// A verse read aloud while the window's thread asks when its syllables were heard: the
// speech thread makes it (and the next), the device thread plays it, the audio thread
// stamps its marks, and the program ends with a voice still sounding and another being
// made. Run under ThreadSanitizer.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "toolkit/voice.h"

namespace {

std::string Verse(const char* kana) {
  std::string ssml = "<speak>";
  int i = 0;
  for (const char* k = kana; *k != '\0';) {
    const int bytes = 3;  // hiragana in UTF-8
    ssml += "<mark name=\"" + std::to_string(i++) + "\"/>" + std::string(k, std::size_t(bytes));
    k += bytes;
  }
  return ssml + "</speak>";
}

}  // namespace

int main() {
  static tk::VoicePlayer player;
  tk::Voice first = tk::MakeSpeech(Verse("あきのたのかりほのいおの"));
  tk::Voice second = tk::MakeSpeech(Verse("はるすぎてなつきにけらし"));
  player.SetVolume(60);
  player.Play(first);
  int heard = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!player.EndHeardMs() && std::chrono::steady_clock::now() < until) {
    while (player.MarkHeardMs(heard)) ++heard;
    (void)player.Sounding();
    (void)player.MarkDueMs(heard);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (heard != 12 || tk::SpeechAvailable() != tk::SpeechState::Available) {
    std::fprintf(stderr, "heard %d syllables of 12\n", heard);
    return 1;
  }
  player.Play(second);  // sounding at the end
  static tk::Voice third = tk::MakeSpeech(Verse("あしびきのやまどりのおの"));  // being made
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::printf("heard %d syllables; ending with a voice sounding\n", heard);
  return 0;
}
