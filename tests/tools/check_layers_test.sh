#!/usr/bin/env bash
# The layer check passes a tree that keeps the layers and fails each kind of breach.
set -uo pipefail
check=${1:?path of tools/check-layers}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A small tree that keeps every rule.
clean() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"/{app/board,game,records,toolkit/audio/module,tests/app}
  cd "$work/tree" || exit 2
  printf '#include "app/main.h"\n#include "toolkit/controls.h"\n' >app/board/new_game.cpp
  printf '#include <vector>\n#include "game/board_layout.h"\n#include "toolkit/text.h"\n' >game/deal.cpp
  printf '#include "records/seiseki.h"\n#include "toolkit/random.h"\n' >records/ranking.cpp
  printf '#include <sqlite3.h>\n#include "game/match_listener.h"\n' >records/study_record.cpp
  printf '#include <iconv.h>\n#include "toolkit/text.h"\n' >toolkit/text.cpp
  printf '#include <QWidget>\n#include "toolkit/control.h"\n' >toolkit/control.cpp
  printf '#include <SDL.h>\n#include <SDL_mixer.h>\n#include <fluidsynth.h>\n' >toolkit/audio/module/mixer_device.cpp
  printf '#include "toolkit/audio/back_end.h"\n' >toolkit/media_player.cpp
  printf '#include "tests/app/game_fixture.h"\n' >tests/app/x_window_test.cpp
}

expect() {  # expect pass|fail description
  local want=$1 what=$2 out rc
  out=$("$check" "$work/tree" 2>&1)
  rc=$?
  if { [ "$want" = pass ] && [ $rc -ne 0 ]; } || { [ "$want" = fail ] && [ $rc -ne 1 ]; }; then
    echo "FAILED: $what (exit $rc)"
    echo "$out"
    failures=$((failures + 1))
  elif [ "$want" = fail ] && ! grep -q ':[0-9]*:' <<<"$out"; then
    echo "FAILED: $what: the breach is not named by file and line"
    failures=$((failures + 1))
  fi
}

clean; expect pass "a tree that keeps the layers"
clean; echo '#include "app/main.h"' >>game/deal.cpp; expect fail "rules include the window"
clean; echo '#include "toolkit/canvas.h"' >>records/ranking.cpp; expect fail "records include a toolkit window header"
clean; echo '#include <QString>' >>game/deal.cpp; expect fail "rules include Qt"
clean; echo '  #  include <SDL2/SDL.h>' >>app/board/new_game.cpp; expect fail "a handler includes SDL"
clean; echo '#include <QTest>' >>tests/app/x_window_test.cpp; expect fail "a test includes Qt"
clean; echo '#include "toolkit/form.h"' >>toolkit/text.cpp; expect fail "the Qt-free part includes a window header"
clean; echo '#include <QByteArray>' >>toolkit/text.cpp; expect fail "the Qt-free part includes Qt"
clean; echo '#include "game/state.h"' >>toolkit/control.cpp; expect fail "the toolkit includes the rules"
clean; echo '#include <SDL_mixer.h>' >>toolkit/control.cpp; expect fail "a toolkit control includes SDL"
clean; echo '#include "SDL.h"' >>app/board/new_game.cpp; expect fail "a handler includes SDL in quotes"
clean; echo '#include <fluidsynth.h>' >>app/board/new_game.cpp; expect fail "a handler includes FluidSynth"
clean; echo '#include <fluidsynth/synth.h>' >>tests/app/x_window_test.cpp; expect fail "a test includes a FluidSynth header"
clean; echo '#include <fluidsynth.h>' >>toolkit/control.cpp; expect fail "a toolkit control includes FluidSynth"
clean; echo '#include <SDL_mixer.h>' >>toolkit/media_player.cpp; expect fail "the player front, linked into the game, includes SDL"
clean; echo '#include <fluidsynth.h>' >>toolkit/random.cpp; expect fail "the Qt-free part includes FluidSynth"
clean; echo '#include "QWidget"' >>game/deal.cpp; expect fail "rules include Qt in quotes"
clean; echo '#include <sqlite3.h>' >>game/deal.cpp; expect fail "the rules include SQLite"
clean; echo '#include <sqlite3.h>' >>app/board/new_game.cpp; expect fail "a handler includes SQLite"
clean; echo '#include <sqlite3.h>' >>toolkit/control.cpp; expect fail "the toolkit includes SQLite"

exit $((failures > 0))
