/*
 * Supplies one shared listener whose callbacks do nothing, so that a match can report its events
 * before anything records them.
 */
#include "game/match_listener.h"

namespace {

class Nothing final : public MatchListener {
 public:
  void MatchStarted(const MatchSetup&) override {}
  void CardTaken(Taker, int, int, int, int, int, int) override {}
  void ReadingEnded(int, int) override {}
  void WrongTouch(Taker, int, int, int) override {}
  void MatchEnded() override {}
};

}  // namespace

MatchListener& NoMatchListener() {
  static Nothing nothing;
  return nothing;
}
