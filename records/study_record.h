#pragma once
// The study record: every reading, take and wrong touch of every match, kept in an SQLite
// database beside the game's other data files, and what the statistics read back from it.
// Each event is one short transaction, so a match cut short keeps all it recorded.
// Trouble with the file (locked, damaged, read-only, disk full, a newer version's schema)
// never stops the game: it is told once, through the trouble callback, naming the file.

#include <ctime>
#include <functional>
#include <map>
#include <optional>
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

// Which matches the statistics look at; each field's first value takes every match.
struct StudyFilter {
  int strength = 0;    // 0, or 1..6
  int quizForm = 0;    // 0, or 1..4
  int opponent = 0;    // 0; 1 the computer; 2 a second player
  int practice = -1;   // -1; 0 plain, 1 weak-poem, 2 kimariji
  int periodDays = 0;  // 0; or the last so many days, today included
};

// One match, finished or not, as one player saw it.
struct MatchRecord {
  std::string started;  // local time, "YYYY-MM-DD HH:MM:SS"
  bool finished = false;
  int readings = 0;     // readings that ended
  int takes = 0;        // the player's takes
  int timed = 0;        // those with a take time (a first-version record kept none)
  long long takeMsSum = 0;
};

// A poem read while the player touched another card, and how often.
struct ConfusedPair {
  int readPoem = 0;
  int cardPoem = 0;
  int times = 0;
};

// One recorded reading, as `--readings` prints it.
struct ReadingLine {
  long long match = 0;
  std::string started;
  std::string playerA, playerB;  // UTF-8; playerB empty against the computer
  // Numbers as wide as the record's, printed as they are stored.
  long long form = 0, strength = 0, practice = 0, poem = 0, position = 0;
  long long taker = 0;  // 0 nobody, else a Taker
  long long takeMs = -1;  // -1: not known
  std::optional<long long> kimarijiMs;  // the kimariji practice's takes only; negative a guess
  long long wrongA = 0, wrongB = 0;
  bool dead = false;  // a 空札: a poem on no board
};

// The days of the memory model: days since 1970-01-01 of the local calendar.
int DayNumber(int year, int month, int day);
int DayOfText(const std::string& isoDate);  // "YYYY-MM-DD..."; 0 when it is none
std::string DayText(int day);               // "YYYY-MM-DD"

class StudyRecord final : public MatchListener {
 public:
  static constexpr int kSchemaVersion = 3;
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

  // The time events are stamped with and the statistics count days from; the system's
  // clock unless a test sets another.
  using Clock = std::function<std::time_t()>;
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  int Today() const;

  // Nothing of a match is kept until its first reading ends, so a match that never read a
  // poem leaves no trace. A player is absent from a match until pressing a key or touching
  // a card: what the match tells of the player waits until then, and is dropped with the
  // match's end if it never comes (the match is then that of the players who played, and
  // one nobody played is not kept).
  void MatchStarted(const MatchSetup& setup) override;
  void PlayerPresent(Taker who) override;
  void CardTaken(Taker who, int position, int poem, int tick, int points, int takeMs,
                 int kimarijiMs = kNoKimarijiMs) override;
  void ReadingEnded(int position, int poem) override;
  // A 空札 is kept as a reading of no card (`dead`): no totals, no memory, and it is no
  // reading of the match's count.
  void DeadReadingEnded(int position, int poem) override;
  void WrongTouch(Taker who, int position, int cardPoem, int readPoem) override;
  void MatchEnded() override;

  // The weak-poem practice switch, kept in the record; off when the record cannot say.
  bool WeakPractice();
  void SetWeakPractice(bool on);
  // The kimariji practice switch, kept beside it.
  bool KimarijiPractice();
  void SetKimarijiPractice(bool on);
  // An option of the additions kept in the record's options table by name; `fallback` when
  // the record holds none or cannot say.
  int IntOption(const char* name, int fallback);
  void SetIntOption(const char* name, int value);
  // The poems the player lost (taken by another side or by nobody) or touched wrongly today,
  // ascending: a card touched and the poem then being read.
  std::vector<int> MissedToday(const Text& name);
  // A text option kept beside them (UTF-8), empty when the record holds none.
  std::string TextOption(const char* name);
  void SetTextOption(const char* name, const std::string& utf8);
  // The screen size 画面に合わせる (the 松 layout scaled to fill the screen), kept beside
  // them; off at first, so that a first run keeps 松.
  bool FitToScreen();
  void SetFitToScreen(bool on);
  // The interface's language as the player chose it (the numbers of LanguageChoice in
  // toolkit/language.h), kept beside them; 0, the desktop's, when the record cannot say.
  int LanguageChoice();
  void SetLanguageChoice(int choice);

  // The names of everyone who has played a recorded reading, in code order.
  std::vector<Text> Players();
  PoemHistories HistoriesOf(const Text& name);
  PoemHistories HistoriesOf(const Text& name, const StudyFilter& filter);
  // The player's finished matches, oldest first.
  std::vector<MatchProgress> ProgressOf(const Text& name);
  // The player's matches, finished or not, oldest first.
  std::vector<MatchRecord> MatchesOf(const Text& name, const StudyFilter& filter);
  // The pairs the player confused most, most often first.
  std::vector<ConfusedPair> ConfusedPairsOf(const Text& name, const StudyFilter& filter,
                                            int most);
  // The memory model's state of each poem for the player (never met: new).
  PoemMemories MemoriesOf(const Text& name);
  // Every recorded reading, in the order recorded; false when the record could not be read.
  bool ForEachReading(const std::function<void(const ReadingLine&)>& line);

 private:
  class Statement;
  bool Open(bool create);
  bool OpenFile();
  void Close();
  void EmptyTheLog();
  bool Prepare();
  bool Fail(int code);  // tells the trouble once; always false
  // A two-state option of the options table; `kept` holds it for the run.
  bool Switch(const char* option, bool& kept);
  void SetSwitch(const char* option, bool on, bool& kept);
  bool SetAside();
  // Closes a record this version cannot read, for the whole run, telling why (the
  // sentence's end after the file's name); always false.
  bool LeaveAlone(const std::string& why);
  // Steps a query: true with a row; false at the end or on trouble (told, or set aside).
  bool ReadRows(Statement& s);
  // Reads a poem's history row (poem, read, taken, other, tick sum, wrong, ...) into h; false
  // for a row of no poem.
  bool ReadHistoryRow(Statement& s, PoemHistories& h);
  // A met poem's memory from a row's columns `first` .. `first` + 5: stability, difficulty,
  // the last day, the reviews, the lapses and the last grade.
  static PoemMemory MemoryAt(Statement& s, int first);
  // Runs `body` inside one transaction; false (rolled back) when a step fails.
  bool Transaction(const std::function<bool()>& body);
  bool AddToPoem(const std::string& name, int poem, int read, int taken, int other,
                 int tick, int wrong);
  bool AddToSide(int side, int cards, int points, int takes, int tick, int takeMs = -1);
  // One player's per-day totals of one poem, and what this match added to them.
  struct DayRow {
    int read = 0, taken = 0, other = 0;
    long long tick = 0;
    int timed = 0;
    long long takeMs = 0;
    int wrong = 0;
  };
  bool AddToDay(const std::string& name, int poem, int read, int taken, int other, int tick,
                int takeMs, int wrong);
  bool AddDayRow(const std::string& name, int poem, const DayRow& row, bool twoPlayers);
  // The open match's first rows, inside the transaction of its first reading's end.
  bool KeepMatch();
  bool KeepWrongTouch(Taker who, int position, int cardPoem, int readPoem, bool reviewRead);
  // A transaction of the open match's events: its rows are kept first when they are not yet.
  bool MatchTransaction(const std::function<bool()>& body);
  bool Present(const std::string& name) const;
  // A reading's end the player did not take (`other`: another side did), written when the
  // player is present, else waiting; `review` unless a wrong touch graded it already.
  bool EndReadingFor(const std::string& name, int poem, bool other, bool review);
  bool WriteMissed(const std::string& name, int poem, bool other, bool review);
  void MarkPresent(const std::string& name);
  // At the end of the open match (or when another starts, or the record closes): the
  // absent players are left out of it.
  void SettleMatch();
  bool MoveDaysToSolo(const std::string& name);
  // The memory model's review of a poem by one player, from a reading's outcome.
  bool Review(const std::string& name, int poem, Grade grade);
  // The version the open file's tables and columns are of, whatever its label says: 0 when
  // it holds nothing yet, -1 when it is no version of the record (a mixture, another
  // program's database) or cannot be read, `rc` then saying why (SQLITE_OK: a mixture).
  int HeldVersion(int& rc);
  // Brings a record of an earlier version up to this one, inside the open transaction.
  bool Upgrade(int version);
  int UpgradeInOneTransaction(int version);
  int CopyIntoMemory();
  // Opens a copy of the record, read into memory, made outside the play folder.
  int OpenPrivateCopy();
  bool ReplayMemories();
  bool GradedAgain(const std::string& name, int position) const;
  void FilterStatement(Statement& s, const Text& name, const StudyFilter& filter);
  std::string Now() const;
  // The distinct players of the open match: A, then B when two different people play.
  std::vector<std::string> Participants() const;
  std::string NameOf(Taker who) const;

  std::string path_;
  Trouble trouble_;
  Access access_;
  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> statements_;
  bool told_ = false;
  bool leftAlone_ = false;  // a later version's record, or none: left alone for the whole run
  bool weakPractice_ = false;
  bool kimarijiPractice_ = false;
  bool fitToScreen_ = false;
  int languageChoice_ = 0;
  Clock clock_;

  // The id of a match being recorded whose rows are not kept yet.
  static constexpr long long kNotYetKept = -1;
  struct OpenMatch {
    long long id = 0;  // 0: no match is being recorded; kNotYetKept: nothing kept yet
    std::string started;
    std::string nameA, nameB;  // UTF-8; nameB empty against the computer
    int endedPosition = 0;     // the last reading written
    MatchSetup setup;
    std::string day;           // "YYYY-MM-DD" of its start
    // The players already graded Again for the reading at againPosition (a wrong touch).
    int againPosition = 0;
    std::vector<std::string> again;
    std::vector<std::string> present;  // the players who pressed a key or touched a card
    // The ends of readings of players not present yet: whether another side took the poem.
    struct Missed {
      std::string name;
      int poem;
      bool other;
    };
    std::vector<Missed> waiting;
    // Wrong touches before the first reading ended, and whether each grades the poem read.
    struct HeldTouch {
      Taker who;
      int position, cardPoem, readPoem;
      bool reviewRead;
    };
    std::vector<HeldTouch> held;
    std::map<std::pair<std::string, int>, DayRow> days;  // this match's per-day totals
  } match_;
};

// One player's poems as `--stats` prints them.
struct PlayerStudy {
  Text name;
  PoemHistories histories;  // with their take and kimariji times
  PoemMemories memories;
};
// The record as CSV text, a header and one line per player and poem (all hundred poems of
// every player): player,poem,read,taken,other,mean_ms,wrong,mean_kimariji_ms,next_review.
// Means are whole milliseconds, empty when no take was timed; the next review is the day
// the poem falls due, empty for a new one. Names are UTF-8, quoted when they hold a comma,
// a quote or a line end.
inline constexpr const char* kStudyHeader =
    "player,poem,read,taken,other,mean_ms,wrong,mean_kimariji_ms,next_review\n";
std::string StudyCsv(const std::vector<PlayerStudy>& players);

// `--readings`: the header line, and one reading's line. `started` is written in ISO 8601
// (local time), `taken_by` as a player's name, "computer" or nothing, unknown times as
// nothing, the practice as "plain", "weak-poem" or "kimariji", dead as 1 for a 空札 (a
// poem on no board), else 0.
inline constexpr const char* kReadingsHeader =
    "match,started,player_a,player_b,form,strength,practice,poem,position,taken_by,take_ms,"
    "kimariji_ms,wrong_a,wrong_b,dead\n";
std::string ReadingCsvLine(const ReadingLine& r);
