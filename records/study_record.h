#pragma once
// The study record: every reading, take and wrong touch of every match, kept in an SQLite
// database beside the game's other data files, and what the statistics read back from it.
// Each event is one short transaction, so a match cut short keeps all it recorded.
// Trouble with the file (locked, damaged, read-only, disk full, a newer version's schema)
// never stops the game: it is told once, through the trouble callback, naming the file.

#include <functional>
#include <string>
#include <vector>

#include "game/match_listener.h"
#include "game/weak_poems.h"
#include "toolkit/text.h"

struct sqlite3;
struct sqlite3_stmt;

// One finished match as one player saw it.
struct MatchProgress {
  int points = 0;  // the player's score counter at the end
  int cards = 0;   // the player's card counter at the end
  int takes = 0;
  long long tickSum = 0;  // reading ticks of the takes, summed
};

class StudyRecord final : public MatchListener {
 public:
  static constexpr int kSchemaVersion = 1;
  enum class Access { ReadWrite, ReadOnly };
  using Trouble = std::function<void(const std::string& utf8Message)>;

  // Opens the record at `utf8Path`; with ReadWrite a missing file is created by the first
  // event to keep (its folder never is). Never throws.
  StudyRecord(std::string utf8Path, Trouble trouble, Access access = Access::ReadWrite);
  ~StudyRecord() override;
  StudyRecord(const StudyRecord&) = delete;
  StudyRecord& operator=(const StudyRecord&) = delete;

  const std::string& Path() const { return path_; }
  // False while the file cannot be used (each later event tries again to open it).
  bool IsOpen() const { return db_ != nullptr; }

  void MatchStarted(const MatchSetup& setup) override;
  void CardTaken(Taker who, int position, int poem, int tick, int points, int takeMs) override;
  void ReadingEnded(int position, int poem) override;
  void WrongTouch(Taker who, int position, int cardPoem, int readPoem) override;
  void MatchEnded() override;

  // The weak-poem practice switch, kept in the record; off when the record cannot say.
  bool WeakPractice();
  void SetWeakPractice(bool on);

  // The names of everyone who has played a recorded reading, in code order.
  std::vector<Text> Players();
  PoemHistories HistoriesOf(const Text& name);
  // The player's finished matches, oldest first.
  std::vector<MatchProgress> ProgressOf(const Text& name);

 private:
  class Statement;
  bool Open(bool create);
  bool OpenFile();
  void Close();
  bool Prepare();
  bool Fail(int code);  // tells the trouble once; always false
  bool SetAside();
  // Steps a query: true with a row; false at the end or on trouble (told, or set aside).
  bool ReadRows(Statement& s);
  // Runs `body` inside one transaction; false (rolled back) when a step fails.
  bool Transaction(const std::function<bool()>& body);
  bool AddToPoem(const std::string& name, int poem, int read, int taken, int other,
                 int tick, int wrong);
  bool AddToSide(int side, int cards, int points, int takes, int tick);
  // The distinct players of the open match: A, then B when two different people play.
  std::vector<std::string> Participants() const;
  std::string NameOf(Taker who) const;

  std::string path_;
  Trouble trouble_;
  Access access_;
  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> statements_;
  bool told_ = false;
  bool newer_ = false;  // a later version's record: left alone for the whole run
  bool weakPractice_ = false;

  struct OpenMatch {
    long long id = 0;  // 0: no match is being recorded
    std::string nameA, nameB;  // UTF-8; nameB empty against the computer
    int endedPosition = 0;     // the last reading written
  } match_;
};

// The record as CSV text, a header and one line per player and poem (all hundred poems of
// every player): player,poem,read,taken,other,mean_tick,wrong. Names are UTF-8, quoted when
// they hold a comma, a quote or a line end.
std::string StudyCsv(const std::vector<std::pair<Text, PoemHistories>>& players);
