#pragma once
// The computer as a person plays the kimariji practice: its reaction after the decisive
// syllable follows the shape of human reaction times (an ex-Gaussian: a normal part and an
// exponential tail, so most takes come close to the mean and a few come late), it knows some
// poems better than others in a match, and the weaker it is the more often it fails to find
// a card in time or touches a wrong one first. Every draw comes from the game's generator,
// so a seed plays the same computer. The numbers are in docs/decisions.md.

#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/text.h"

// One strength's reactions: mean muMs + tauMs, the normal part's spread sigmaMs; and in a
// thousand readings how many it misses and on how many it touches a wrong card first.
struct HumanReaction {
  int muMs, sigmaMs, tauMs;
  int missPerMille, wrongPerMille;
  int MeanMs() const { return muMs + tauMs; }
  bool operator==(const HumanReaction&) const = default;
};
// Each strength's are on the strength value (game/strength.h).

// How well the computer knows each poem in one match: a factor on its reaction, of mean 1
// (so the strength's mean holds), about ±15 % from poem to poem. One draw of the game's
// generator chooses the whole match's factors.
class PoemKnowledge {
 public:
  void Draw();
  double FactorOf(int poem) const;

 private:
  std::uint32_t seed_ = 0;
};

// One reaction drawn (three draws of the game's generator), scaled by the poem's factor;
// never under a tenth of a second, the quickest a person answers a sound.
int DrawHumanReactionMs(const HumanReaction& r, double factor);

// What the computer does on one reading, in ms from its first showing: it takes at
// takeAtMs; before that, when wrongAtMs >= 0, it touches a wrong card. A miss is a card not
// found in time: taken only a reaction after the whole verse has been heard.
struct ComputerPlay {
  int takeAtMs = 0;
  int wrongAtMs = -1;
  bool missed = false;
  bool operator==(const ComputerPlay&) const = default;
};
// decisiveAtMs: when the decisive syllable is shown; heardAtMs: when the whole verse has
// been. One draw decides a miss or a wrong touch, then each reaction is drawn.
ComputerPlay PlanComputerPlay(const HumanReaction& r, double factor, int decisiveAtMs,
                              int heardAtMs);

// The card a person would touch by mistake while `verse` is read: of the cards on the board
// (slot, and the kana its reading would read), the one whose kana begin most like the
// verse, a draw among equals; 0 when there is none.
int ConfusableCard(const Text& verse, const std::vector<std::pair<int, Text>>& cards);
