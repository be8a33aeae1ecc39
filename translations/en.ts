<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Board</name>
    <message>
        <source>召上</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>Got</translation>
    </message>
</context>
<context>
    <name>Card sets</name>
    <message>
        <source>%1（%2首）</source>
        <translation>%1 (%2 poems)</translation>
    </message>
    <message>
        <source>一字決まり</source>
        <translation>1-syllable kimariji</translation>
    </message>
    <message>
        <source>二字決まり</source>
        <translation>2-syllable kimariji</translation>
    </message>
    <message>
        <source>三字決まり</source>
        <translation>3-syllable kimariji</translation>
    </message>
    <message>
        <source>四字決まり</source>
        <translation>4-syllable kimariji</translation>
    </message>
    <message>
        <source>五字決まり</source>
        <translation>5-syllable kimariji</translation>
    </message>
    <message>
        <source>六字決まり</source>
        <translation>6-syllable kimariji</translation>
    </message>
    <message>
        <source>札の組</source>
        <translation>Card sets</translation>
    </message>
    <message>
        <source>歌の範囲（範囲選択のとおり）</source>
        <translation>Range of poems (as in Range)</translation>
    </message>
    <message>
        <source>五色百人一首</source>
        <translation>One colour of the five-colour set</translation>
    </message>
    <message>
        <source>決まり字の数</source>
        <translation>Kimariji length</translation>
    </message>
    <message>
        <source>友札（初めの音が同じ歌）</source>
        <translation>Tomofuda (same first syllable)</translation>
    </message>
    <message>
        <source>今日間違えた歌</source>
        <translation>Today&apos;s mistakes</translation>
    </message>
    <message>
        <source>四十首に満たない組は</source>
        <translation>A set of fewer than forty poems</translation>
    </message>
    <message>
        <source>その札だけで対戦</source>
        <translation>Play with its cards alone</translation>
    </message>
    <message>
        <source>四十首まで足す</source>
        <translation>Fill up to forty</translation>
    </message>
    <message>
        <source>空札（決まり字練習）</source>
        <translation>Dead cards (practice)</translation>
    </message>
    <message>
        <source>%1 首</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>歌の範囲から四十首を配ります。</source>
        <translation>Forty poems are dealt from the range.</translation>
    </message>
    <message>
        <source>今日間違えた歌はまだありません。全部の歌から配ります。</source>
        <translation>No mistakes today yet: all poems are dealt.</translation>
    </message>
    <message>
        <source>%1 首の組です。札は %2 枚。</source>
        <translation>A set of %1 poems; %2 cards are dealt.</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>桃</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>Orange</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>遊ぶフォルダーを用意できません。「%1」を調べられません（%2）。</source>
        <translation>Cannot prepare the play folder: cannot look at %1: %2</translation>
    </message>
    <message>
        <source>遊ぶフォルダーを用意できません。フォルダー「%1」を作れません（%2）。</source>
        <translation>Cannot prepare the play folder: cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>遊ぶフォルダーを用意できません。「%1」に写せません（%2）。</source>
        <translation>Cannot prepare the play folder: cannot copy %1: %2</translation>
    </message>
    <message>
        <source>遊ぶフォルダーを用意できません。ゲームのファイルが「%1」にありません（%2）。</source>
        <translation>Cannot prepare the play folder: the game&apos;s files are missing at %1: %2</translation>
    </message>
    <message>
        <source>遊ぶフォルダーのゲームのファイルは新しくなりません: %1</source>
        <translation>The game&apos;s files in the play folder are not refreshed: %1</translation>
    </message>
    <message>
        <source>遊ぶフォルダーを用意できません。「%1」を読めません（%2）。</source>
        <translation>Cannot prepare the play folder: cannot read %1: %2</translation>
    </message>
    <message>
        <source>遊ぶフォルダーが決まりません。HOME か XDG_DATA_HOME に、絶対パスのフォルダーを設定してください。</source>
        <translation>Cannot find a play folder: set HOME or XDG_DATA_HOME to an absolute folder.</translation>
    </message>
    <message>
        <source>遊ぶフォルダー「%1」に入れません（%2）。</source>
        <translation>Cannot enter the play folder %1: %2</translation>
    </message>
    <message>
        <source>画面（ディスプレイ）が見つかりません。デスクトップで起動するか、画面なしで動かすときは xvfb-run を使ってください。</source>
        <translation>No display found: start the game on a desktop, or run it headless with xvfb-run.</translation>
    </message>
</context>
<context>
    <name>Control panel</name>
    <message>
        <source>操作盤</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>コンピュータの強さ</source>
        <translation>Computer strength</translation>
    </message>
    <message>
        <source>神様</source>
        <translation>God</translation>
    </message>
    <message>
        <source>宿敵</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>平凡</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>初心者</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>赤ちゃん</source>
        <translation>Baby</translation>
    </message>
    <message>
        <source>画面サイズ</source>
        <translation>Screen size</translation>
    </message>
    <message>
        <source>640x480（梅）</source>
        <translation>640x480 (Ume)</translation>
    </message>
    <message>
        <source>800x600（竹）</source>
        <translation>800x600 (Take)</translation>
    </message>
    <message>
        <source>1024x768（松）</source>
        <translation>1024x768 (Matsu)</translation>
    </message>
    <message>
        <source>画面に合わせる</source>
        <translation>Fit to screen</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>日曜日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>1 月</source>
        <translation>January</translation>
    </message>
    <message>
        <source>2 月</source>
        <translation>February</translation>
    </message>
    <message>
        <source>3 月</source>
        <translation>March</translation>
    </message>
    <message>
        <source>4 月</source>
        <translation>April</translation>
    </message>
    <message>
        <source>5 月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6 月</source>
        <translation>June</translation>
    </message>
    <message>
        <source>7 月</source>
        <translation>July</translation>
    </message>
    <message>
        <source>8 月</source>
        <translation>August</translation>
    </message>
    <message>
        <source>9 月</source>
        <translation>September</translation>
    </message>
    <message>
        <source>10 月</source>
        <translation>October</translation>
    </message>
    <message>
        <source>11 月</source>
        <translation>November</translation>
    </message>
    <message>
        <source>12 月</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 年 %2 %3 日 (%4)</source>
        <translation>%4, %2 %3, %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>原因の分からないエラーが起きました。</source>
        <translation>An error of unknown cause occurred.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>ファイル「%1」は大きすぎるため読み込みません (%2 MB まで)。</source>
        <translation>The file &quot;%1&quot; is too large to read (%2 MB at most).</translation>
    </message>
    <message>
        <source>名前付きパイプ</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではありません (%2)。%3。</source>
        <translation>&quot;%1&quot; is not a plain file (it is %2). %3.</translation>
    </message>
    <message>
        <source>ファイル「%1」のリンクが循環しているため保存できません。</source>
        <translation>The file &quot;%1&quot; cannot be saved: its links go round in a circle.</translation>
    </message>
    <message>
        <source>ファイル「%1」のリンク先を読めません (%2)。</source>
        <translation>Cannot read where the link &quot;%1&quot; points (%2).</translation>
    </message>
    <message>
        <source>「%1」はフォルダです。ファイルではありません。</source>
        <translation>&quot;%1&quot; is a folder, not a file.</translation>
    </message>
    <message>
        <source>開けません</source>
        <translation>It cannot be opened</translation>
    </message>
    <message>
        <source>ファイル「%1」がありません。</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>ファイル「%1」を開けません (読み取りが許可されていない可能性があります)。</source>
        <translation>Cannot open the file &quot;%1&quot; (reading it may not be allowed).</translation>
    </message>
    <message>
        <source>ファイル「%1」の種類を調べられません (%2)。</source>
        <translation>Cannot tell what kind of file &quot;%1&quot; is (%2).</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>It cannot be read</translation>
    </message>
    <message>
        <source>ファイル「%1」の読み取り中にエラーが起きました (%2)。</source>
        <translation>An error occurred while reading the file &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません。ファイル「%2」を保存できません。</source>
        <translation>The folder &quot;%1&quot; does not exist. The file &quot;%2&quot; cannot be saved.</translation>
    </message>
    <message>
        <source>「%1」はフォルダです。ファイルとして保存できません。</source>
        <translation>&quot;%1&quot; is a folder. It cannot be saved as a file.</translation>
    </message>
    <message>
        <source>保存できません</source>
        <translation>It cannot be saved</translation>
    </message>
    <message>
        <source>ファイル「%1」は書き込みが禁止されているため保存できません。</source>
        <translation>The file &quot;%1&quot; cannot be saved: it is write-protected.</translation>
    </message>
    <message>
        <source>フォルダ「%1」に書き込めません。ファイル「%2」を保存できません。</source>
        <translation>Cannot write in the folder &quot;%1&quot;. The file &quot;%2&quot; cannot be saved.</translation>
    </message>
    <message>
        <source>ファイル「%1」の書き込みに失敗しました (ディスクの空きが足りない可能性があります)。</source>
        <translation>Writing the file &quot;%1&quot; failed (the disk may be full).</translation>
    </message>
    <message>
        <source>ファイル「%1」の書き込みを完了できませんでした。</source>
        <translation>Could not finish writing the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル「%1」を新しい内容で置き換えられませんでした (%2)。</source>
        <translation>Could not replace the file &quot;%1&quot; with its new contents (%2).</translation>
    </message>
    <message>
        <source>ファイル「%1」は置き換えましたが、フォルダの内容をディスクに書き込めたか確かめられませんでした (%2)。</source>
        <translation>The file &quot;%1&quot; was replaced, but it could not be made sure that the folder reached the disk (%2).</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>キャラクタ&#x3000;１</source>
        <translation>Character 1</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>キャラクタ&#x3000;２</source>
        <translation>Character 2</translation>
    </message>
    <message>
        <source>いらっしゃいませ</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>各種説明</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>さよなら</source>
        <translation>Goodbye</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>基本操作</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>このソフト</source>
        <translation>About</translation>
    </message>
    <message>
        <source>練習と記録</source>
        <translation>Practice and records</translation>
    </message>
    <message>
        <source>「 練習と記録 」</source>
        <translation>* Practice and records *</translation>
    </message>
    <message>
        <source>１&#x3000;決まり字練習</source>
        <translation>1. Kimariji practice</translation>
    </message>
    <message>
        <source>「形式」→「決まり字練習ＯＮ／ＯＦＦ」で、歌を一音ずつ、読手の速さで詠みます。
この試合でまだ詠まれうる歌の中で一首に決まる音（決まり字）が出たところから、
コンピュータも強さに応じた速さで取りに来ます。早く取るほど得点が高く、
詠み終わると決まり字が赤く示されます。決まり字より前に取るのは当て推量です。
コンピュータは人のように、歌によって速さが違います。弱いほど、
取り逃しやお手つきもします。
下の句の決まり字は札に書かれたとおり、濁点なしで数えます。</source>
        <translation>&quot;Form&quot; → &quot;Kimariji practice on/off&quot; reads each poem one syllable at a
time, at the reader&apos;s pace. From the syllable that singles the poem out
among those this match may still read (its kimariji), the computer comes
for the card too, as fast as its strength allows. The sooner you take
it, the more points; when the reading ends, the kimariji shows in red.
Taking before the kimariji is a guess.
Like a person, the computer is quicker on some poems than on others;
the weaker it is, the more cards it misses or touches wrongly.
Lower-verse kimariji are counted as written on the cards, without dakuten.</translation>
    </message>
    <message>
        <source>２&#x3000;苦手な歌の復習</source>
        <translation>2. Reviewing weak poems</translation>
    </message>
    <message>
        <source>「形式」→「苦手な歌を多く出題ＯＮ／ＯＦＦ」で、忘れかけている歌、
まだ覚えていない歌から先に、配るたびに違う組み合わせで札を配ります。
どの歌をいつ復習するとよいかは、これまでに取れたか、
どれだけ早く取れたかから計算しています（甲の記録）。</source>
        <translation>&quot;Form&quot; → &quot;Weak poems more often on/off&quot; deals the poems you are
forgetting, and those not learnt yet, first, in a new mix at each deal.
When a poem is best reviewed is worked out from whether you took it
before and how fast (player A&apos;s record).</translation>
    </message>
    <message>
        <source>３&#x3000;札の組</source>
        <translation>3. Card sets</translation>
    </message>
    <message>
        <source>「形式」→「札の組…」で、五色百人一首の一色、決まり字の数（一字決まり…）、
友札（初めの音が同じ歌）、今日間違えた歌だけを配れます。四十首に満たない
組は、その札だけで対戦するか、四十首まで足すかを選べます。
決まり字練習で札のない歌（空札）を詠む数も、ここで選びます。</source>
        <translation>&quot;Form&quot; → &quot;Card sets…&quot; deals only one colour of the five-colour
Hyakunin Isshu, the poems of one kimariji length (one syllable…),
tomofuda (poems that begin with the same syllable) or today&apos;s mistakes.
A set of fewer than forty poems is played with its cards alone or
filled up to forty, as you choose. How many dead cards (poems with no
card on the board) the kimariji practice reads is chosen here too.</translation>
    </message>
    <message>
        <source>４&#x3000;成績表</source>
        <translation>4. Statistics</translation>
    </message>
    <message>
        <source>「対戦」→「成績表」で、名前ごとの記録が見られます。強さ・形式・相手・
練習・期間で絞り込めます。百首の表は見出しをクリックすると並べ替わり、
歌を選ぶと右に札の字とかな、決まり字が出ます。下のグラフは上達の様子、
その下はよく取り違えた歌の組です。Tab で表から次の欄へ移り、
表の中は矢印キーで動きます。Esc か「閉じる」で閉じます。
試合の記録は Data フォルダの 学習記録.db に自動で残ります。</source>
        <translation>&quot;Match&quot; → &quot;Statistics&quot; shows the record of each name, filtered by
strength, form, opponent, practice and period. Click a heading of the
table of the hundred poems to sort it; choose a poem, and its card,
kana and kimariji appear on the right. The chart below shows progress,
and under it are the poems most often mistaken for each other. Tab
moves from the table to the next field, and the arrow keys move in the
table. Esc or &quot;Close&quot; closes the window.
Every match is recorded automatically in 学習記録.db in the Data folder.</translation>
    </message>
    <message>
        <source>５&#x3000;声で詠む</source>
        <translation>5. Reading aloud</translation>
    </message>
    <message>
        <source>「音楽」→「読み上げＯＮ／ＯＦＦ」で、歌を声で詠み上げます。ふだんの対戦では
読手の欄に出る句ごとに、決まり字練習では声が一音ずつ先に立って詠み、
決まり字が聞こえた時から取る速さを計ります。「声だけＯＮ／ＯＦＦ」は
詠んでいる間、読手の欄の字を隠して耳だけで取る練習です。
「読み上げの声…」で、標準の声（espeak-ng の日本語）か、録音のフォルダ、
競技の間合い（序歌から、下の句・余韻・間・上の句の 5-3-1-6）、音量を選びます。
録音は一句一ファイルで、001-kami.wav（上の句）、001-shimo.ogg（下の句）、
序歌は joka.flac のように名付けます（WAV・Ogg・FLAC）。同じ名前の .txt に
Audacity のラベル（開始・終了・音、秒）があれば、音ごとの始まりがわかります。
使えないファイルは標準の声が代わりに詠み、フォルダごとに一度お知らせします。</source>
        <translation>&quot;Music&quot; → &quot;Read aloud on/off&quot; reads the poems aloud. In a plain match
the voice reads each verse shown in the reader&apos;s box; in the kimariji
practice it leads the syllables one by one, and your take is timed from
the moment the kimariji is heard. &quot;Voice only on/off&quot; hides the reader&apos;s
box while the voice reads, to practise taking by ear alone.
&quot;Reading voice…&quot; chooses the standard voice (espeak-ng&apos;s Japanese) or
a folder of recordings, the competition rhythm (from the joka: lower
verse, lingering, pause, upper verse, 5-3-1-6) and the volume.
A recording holds one verse: name them 001-kami.wav (upper verse),
001-shimo.ogg (lower verse) and joka.flac (the opening poem); WAV, Ogg
and FLAC are read. Audacity labels (start, end, syllable, in seconds)
in a .txt of the same name tell where each syllable begins. The
standard voice reads in place of a file that cannot be used, and you
are told once for each folder.</translation>
    </message>
    <message>
        <source>６&#x3000;画面に合わせる</source>
        <translation>6. Fit to screen</translation>
    </message>
    <message>
        <source>「画面」→「画面の大きさ」の四つ目「画面に合わせる」で、「松」の画面を
お使いの画面いっぱいの大きさで、くっきりと表示します。
選ぶとゲームが一度閉じて、その大きさで開き直します（設定は保存されます）。</source>
        <translation>&quot;Fit to screen&quot;, the fourth choice of &quot;Screen&quot; → &quot;Screen size&quot;, shows
the &quot;Matsu&quot; screen sharply at the full size of your screen.
Chosen, the game closes once and opens again at that size (the setting
is kept).</translation>
    </message>
    <message>
        <source>７&#x3000;キーの近道</source>
        <translation>7. Shortcut keys</translation>
    </message>
    <message>
        <source>F1 この説明、Ctrl+N 新歌会、F5 開始、Ctrl+Q 終了、Esc 開いている欄を閉じる。
成績表や操作盤の窓で F1 を押すと、この説明が前に出ます。</source>
        <translation>F1 shows these instructions, Ctrl+N deals a new game, F5 starts it,
Ctrl+Q exits, and Esc closes the open panel. F1 in the statistics or
the controls window brings these instructions to the front.</translation>
    </message>
    <message>
        <source>８&#x3000;コマンドラインのオプション</source>
        <translation>8. Command-line options</translation>
    </message>
    <message>
        <source>端末から uta-garuta に次のオプションを付けて起動すると、窓を開かずに答えます。
--help&#x3000;使い方&#x3000;&#x3000;&#x3000;--version&#x3000;版
--stats&#x3000;記録を名前と歌ごとに CSV で出力
--readings&#x3000;詠まれた一首ごとの記録を CSV で出力
--poems&#x3000;百首の歌・かな・作者・決まり字を CSV で出力</source>
        <translation>Started from a terminal with one of these options, uta-garuta answers
without opening a window:
--help  how to use it     --version  the version
--stats  the record by name and by poem, as CSV
--readings  the record of each poem read, as CSV
--poems  the hundred poems&apos; verses, kana, poets and kimariji, as CSV</translation>
    </message>
    <message>
        <source>「 使用上の注意等 」</source>
        <translation>* Notes on use *</translation>
    </message>
    <message>
        <source>１&#x3000;画面サイズ</source>
        <translation>1. Screen size</translation>
    </message>
    <message>
        <source>お使いの画面に合わせて、「画面」→「画面の大きさ」で選んでください。
1024×768 の画面には「松」、800×600 の画面には「竹」が合います。
640×480 の画面にはまだ対応していません。「梅」を選んでも
「竹」と同じ大きさで表示されます。</source>
        <translation>Choose the size that suits your screen in &quot;Screen&quot; → &quot;Screen size&quot;.
&quot;Matsu&quot; suits a 1024×768 screen, &quot;Take&quot; an 800×600 one.
640×480 screens are not supported yet: choosing &quot;Ume&quot; shows
the game at the size of &quot;Take&quot;.</translation>
    </message>
    <message>
        <source>２&#x3000;取札のON/OFF</source>
        <translation>2. Taken cards on/off</translation>
    </message>
    <message>
        <source>「画面」→「取札(ON/OFF)」で、取られた札の印を切り替えます。
初めは取られた札に「正解」「召上」と大きな字で印がつき、札の字が隠れます。
切り替えると印は色の枠だけになり、札の字がそのまま読めるので、
盤面が見やすくなります。切り替えは次に取られる札から効きます。</source>
        <translation>&quot;Screen&quot; → &quot;Taken cards (on/off)&quot; changes how a taken card is marked.
At first it gets a mark in large letters that hides the card&apos;s text.
Switched, the mark is only a coloured frame and the text stays readable,
so the board is easier to see. The switch holds from the next card taken.</translation>
    </message>
    <message>
        <source>３&#x3000;形式</source>
        <translation>3. Form</translation>
    </message>
    <message>
        <source>(1)「上の句→下の句」は上の句を詠み、下の句の札を取ります。
「下の句→上の句」はその逆で、ずっと難しくなりますが、
歌を覚えるにはよい練習になります。
「決まり字」の二つの形式はまだ出来ていません。選ぶと上の二つと同じになります。</source>
        <translation>(1) &quot;Upper verse → lower verse&quot; reads the upper verse, and you take
the card of its lower verse. &quot;Lower verse → upper verse&quot; is the reverse:
much harder, but good practice for learning the poems by heart.
The two &quot;Kimariji&quot; forms are not made yet; each plays like the forms above.</translation>
    </message>
    <message>
        <source>(2)「学習モードＯＮ／ＯＦＦ」で学習モードにすると、試合中に下の得点の帯の
どこかをクリックすれば、時間の目盛りの下に答えが出ます。
なお「開&#x3000;始」を押す前は、いつも学習モードと同じです。札をクリックすると、
その札の歌の詠まれる方の句が、右の縦長の欄に出ます。
試合は「開&#x3000;始」で始まり、「新歌会」で札を配り直します。</source>
        <translation>(2) In learning mode (&quot;Learning mode on/off&quot;), click anywhere on the
score strip below during a match, and the answer appears under the time
scale. Before &quot;Start&quot; is pressed the game is always in learning mode:
click a card, and the verse of its poem that is read appears in the
tall box on the right.
A match begins with &quot;Start&quot;; &quot;New game&quot; deals the cards again.</translation>
    </message>
    <message>
        <source>４&#x3000;対戦</source>
        <translation>4. Match</translation>
    </message>
    <message>
        <source>(1)「対戦」→「コンピュータ の強さ」で、コンピュータの強さを選びます。
強い順に神様・宿敵・平凡・初心者・赤ちゃんの五段階で、ふだんは平凡が手ごろです。</source>
        <translation>(1) &quot;Match&quot; → &quot;Computer strength&quot; chooses how strong the computer is:
five levels, strongest first God, Rival, Ordinary, Beginner and Baby.
Ordinary suits everyday play.</translation>
    </message>
    <message>
        <source>(2)「対戦」→「人間相手」で、二人で札を取り合うことができます。
二人ともキーボードで自分の駒を動かして札を取ります（６を見てください）。
どちらも取らなかった札は、コンピュータが取りに来ます。</source>
        <translation>(2) &quot;Match&quot; → &quot;Two players&quot; lets two people race for the cards.
Each moves a piece of their own with the keyboard to take a card (see 6).
The computer comes for any card that neither of you takes.</translation>
    </message>
    <message>
        <source>(3) 対戦者の登録：名前の欄に名前を打ち込んで「追加」を押すと、一覧に加わります。
一覧から消すときは、その名前を欄に出して「消去」を押します。
名前が決まったら「OK」を押してください。</source>
        <translation>(3) The players: type a name in the name box and press &quot;Add&quot; to put it
on the list. To take a name off, bring it into the box and press &quot;Erase&quot;.
When the names are set, press &quot;OK&quot;.</translation>
    </message>
    <message>
        <source>５&#x3000;オプション</source>
        <translation>5. Options</translation>
    </message>
    <message>
        <source>(1)「ｵﾌﾟｼｮﾝ」→「挿し絵」で、好きな絵を選んで飾ることができます。
絵は縦長の枠いっぱいに引き伸ばされるので、横長の絵は先に縦長に
切り抜いておくときれいです。挿し絵は「松」の大きさのときだけ出ます。</source>
        <translation>(1) &quot;Options&quot; → &quot;Illustration&quot; shows a picture of your choice.
The picture is stretched to fill the tall frame, so crop a wide picture
to an upright one first. The illustration shows at the &quot;Matsu&quot; size only.</translation>
    </message>
    <message>
        <source>(2)「フォント」で、札と詠み札の字の書体を自由に選べます。
選ばずに取り消すと、「ＤＦ行書体」と「ＭＳ明朝」が交互に使われます。</source>
        <translation>(2) &quot;Font&quot; chooses the typeface of the cards and of the reader&apos;s verse.
Cancel without choosing, and DF Gyoshotai and MS Mincho take turns.</translation>
    </message>
    <message>
        <source>(3)「漢字／ひらかな」の切り替えはやめました。選んでも何も変わりません。</source>
        <translation>(3) The &quot;Kanji / hiragana&quot; switch is gone: choosing it changes nothing.</translation>
    </message>
    <message>
        <source>(4)「決まり字」の機能もやめました。</source>
        <translation>(4) The &quot;Kimariji&quot; item is gone too.</translation>
    </message>
    <message>
        <source>(5)「サウンド」で、好きな MIDI ファイルを背景の音楽に選べます。
WAVE ファイルは選ばないでください。
音楽は「音楽」→「ＯＮ／ＯＦＦ」で止めたり鳴らしたりできます。</source>
        <translation>(5) &quot;Sound&quot; chooses a MIDI file of your own as the background music.
Do not choose a WAVE file.
&quot;Music&quot; → &quot;On/off&quot; stops and starts the music.</translation>
    </message>
    <message>
        <source>６&#x3000;操作</source>
        <translation>6. Controls</translation>
    </message>
    <message>
        <source>(1)「操作」→「キーボード」で、二人対戦のキーを設定できます。
欄に一文字ずつ打ち込み、「さよなら」で閉じると新しいキーになります。
設定できるのは文字のキーだけで、矢印キーなどは使えません。大文字と小文字は別です。
初めは、甲が ] : \ [ で右・左・下・上に動いて ; で決定、乙が c z x s で動いて空白で決定です。</source>
        <translation>(1) &quot;Controls&quot; → &quot;Keyboard&quot; sets the keys of a two-player match.
Type one character in each box; close with &quot;Goodbye&quot;, and they are the
new keys. Only character keys can be set, not the arrow keys and such.
Capital and small letters are different keys.
At first player A moves right, left, down and up with ] : \ [ and takes
with ;, and player B moves with c z x s and takes with the space bar.</translation>
    </message>
    <message>
        <source>(2) マウスには特別な操作を付けていません。右ボタンで歌や答えを早く出す、
といった機能は、うっかり押したときに困るので入れていません。</source>
        <translation>(2) The mouse has no special actions. Showing the poem or the answer
early with the right button, say, is left out: a slip would spoil a game.</translation>
    </message>
    <message>
        <source>７&#x3000;成績の記録について</source>
        <translation>7. Keeping your results</translation>
    </message>
    <message>
        <source>(1) 四十首が終わると成績の画面が出ます。「登録所」の「あなたの名前」に
名前を打ち込んでください。欄には、おすすめの名前が初めから入っています。</source>
        <translation>(1) When forty poems are done, the results screen appears. Type your
name in &quot;Your name&quot; under &quot;Entry&quot;; the box starts with a name proposed.</translation>
    </message>
    <message>
        <source>(2) 記録は「保存」ボタンを押したときだけ残ります。
押さずに「済み」で閉じると、その試合は記録されません。</source>
        <translation>(2) A result is kept only when you press the &quot;Save&quot; button.
Close with &quot;Done&quot; without saving, and the match is not recorded.</translation>
    </message>
    <message>
        <source>(3)「開&#x3000;始」の右下の小さなボタンで、いつでも記録を見られます。
そこで表題の「成績の記録」をクリックするとごみ箱のボタンが現れ、
確かめたうえで記録をすべて消すことができます。</source>
        <translation>(3) The small button below and right of &quot;Start&quot; shows the results at
any time. Click their title &quot;Results&quot; there, and a wastebasket button
appears that erases every result, once you have confirmed.</translation>
    </message>
    <message>
        <source>８&#x3000;移動アイコンのデザイン</source>
        <translation>8. Designing the pieces</translation>
    </message>
    <message>
        <source>二人対戦で動かす駒の絵は、Bmp2 フォルダにある 20×20 のビットマップです。
甲は Lme・Ume・Rme・Dme、乙は Lyou・Uyou・Ryou・Dyou（左・上・右・下向き）、
Back は駒を消すときの下地です。どれも拡張子は .bmp です。
同じ名前の自分の絵に置き換えれば、次に起動したときから使われます。</source>
        <translation>The pieces moved in a two-player match are 20×20 bitmaps in the Bmp2
folder: player A&apos;s Lme, Ume, Rme and Dme, player B&apos;s Lyou, Uyou, Ryou
and Dyou (facing left, up, right and down); Back is the ground left
where a piece is cleared. Each ends in .bmp.
Replace one with a picture of your own under the same name, and it is
used from the next start.</translation>
    </message>
    <message>
        <source>９  お手つきの履歴</source>
        <translation>9. The wrong touches (faults)</translation>
    </message>
    <message>
        <source>お手つきした札と、そのとき詠まれていた歌は、成績の画面の「お手つき取り調べ所」に
まとめられます。あとで読み返すと、覚えちがいがよく分かります。</source>
        <translation>Each card touched by mistake, with the poem read at the time, is listed
under &quot;Wrong touches&quot; on the results screen. Read them over later, and
you see clearly which poems you mix up.</translation>
    </message>
    <message>
        <source>１０&#x3000;その他</source>
        <translation>10. Other</translation>
    </message>
    <message>
        <source>特にありません。</source>
        <translation>Nothing else.</translation>
    </message>
    <message>
        <source>すずかげ</source>
        <translation>Suzukage</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>デスクトップに合わせる</source>
        <translation>Same as the desktop</translation>
    </message>
    <message>
        <source>画面の言語は、次に起動したときから変わります。</source>
        <translation>The window changes to the new language when the game next starts.</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>「%1…」(全 %2 バイト)</source>
        <translation>&quot;%1...&quot; (%2 bytes in all)</translation>
    </message>
    <message>
        <source>が空です。整数が必要です。</source>
        <translation>the line is empty; a whole number is needed.</translation>
    </message>
    <message>
        <source>%1 は整数ではありません。</source>
        <translation>%1 is not a whole number.</translation>
    </message>
    <message>
        <source>%1 は大きすぎて読めません (-2147483648 から 2147483647 までです)。</source>
        <translation>%1 is too large to read (numbers go from -2147483648 to 2147483647).</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>画面の大きさ</source>
        <translation>Screen size</translation>
    </message>
    <message>
        <source>取札(ON/OFF)</source>
        <translation>Taken cards (on/off)</translation>
    </message>
    <message>
        <source>一覧印刷</source>
        <translation>Print list</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>形式</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>上の句→下の句</source>
        <translation>Upper verse → lower verse</translation>
    </message>
    <message>
        <source>下の句→上の句</source>
        <translation>Lower verse → upper verse</translation>
    </message>
    <message>
        <source>決まり字（上の句）</source>
        <translation>Kimariji (upper verse)</translation>
    </message>
    <message>
        <source>決まり字（下の句）</source>
        <translation>Kimariji (lower verse)</translation>
    </message>
    <message>
        <source>学習モードＯＮ／ＯＦＦ</source>
        <translation>Learning mode on/off</translation>
    </message>
    <message>
        <source>歌の範囲</source>
        <translation>Range of poems</translation>
    </message>
    <message>
        <source>対戦</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>コンピュータ の強さ</source>
        <translation>Computer strength</translation>
    </message>
    <message>
        <source>人間相手</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>挿し絵</source>
        <translation>Illustration</translation>
    </message>
    <message>
        <source>フォント </source>
        <translation>Font</translation>
    </message>
    <message>
        <source>漢字／ひらかな</source>
        <translation>Kanji / hiragana</translation>
    </message>
    <message>
        <source>決まり字</source>
        <translation>Kimariji</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>両方</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>音楽</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>ＯＮ／ＯＦＦ</source>
        <translation>On/off</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>新歌会</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ローマ字ＯＮ／ＯＦＦ</source>
        <translation>Romaji on/off</translation>
    </message>
    <message>
        <source>苦手な歌を多く出題ＯＮ／ＯＦＦ</source>
        <translation>Weak poems more often on/off</translation>
    </message>
    <message>
        <source>札の組…</source>
        <translation>Card sets…</translation>
    </message>
    <message>
        <source>決まり字練習ＯＮ／ＯＦＦ</source>
        <translation>Kimariji practice on/off</translation>
    </message>
    <message>
        <source>成績表</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>読み上げＯＮ／ＯＦＦ</source>
        <translation>Read aloud on/off</translation>
    </message>
    <message>
        <source>声だけＯＮ／ＯＦＦ</source>
        <translation>Voice only on/off</translation>
    </message>
    <message>
        <source>読み上げの声…</source>
        <translation>Reading voice…</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>甲（南）が右へ進むキー</source>
        <translation>Key: player A (south) moves right</translation>
    </message>
    <message>
        <source>甲（南）が左へ進むキー</source>
        <translation>Key: player A (south) moves left</translation>
    </message>
    <message>
        <source>甲（南）が下へ進むキー</source>
        <translation>Key: player A (south) moves down</translation>
    </message>
    <message>
        <source>甲（南）が上へ進むキー</source>
        <translation>Key: player A (south) moves up</translation>
    </message>
    <message>
        <source>甲（南）が札を取るキー</source>
        <translation>Key: player A (south) takes the card</translation>
    </message>
    <message>
        <source>乙（北）が右へ進むキー</source>
        <translation>Key: player B (north) moves right</translation>
    </message>
    <message>
        <source>乙（北）が左へ進むキー</source>
        <translation>Key: player B (north) moves left</translation>
    </message>
    <message>
        <source>乙（北）が下へ進むキー</source>
        <translation>Key: player B (north) moves down</translation>
    </message>
    <message>
        <source>乙（北）が上へ進むキー</source>
        <translation>Key: player B (north) moves up</translation>
    </message>
    <message>
        <source>乙（北）が札を取るキー</source>
        <translation>Key: player B (north) takes the card</translation>
    </message>
    <message>
        <source>成績に残す名前</source>
        <translation>Name kept with the result</translation>
    </message>
    <message>
        <source>甲の取った札の数</source>
        <translation>Cards taken by player A</translation>
    </message>
    <message>
        <source>甲の点数</source>
        <translation>Points of player A</translation>
    </message>
    <message>
        <source>乙の取った札の数</source>
        <translation>Cards taken by player B</translation>
    </message>
    <message>
        <source>乙の点数</source>
        <translation>Points of player B</translation>
    </message>
    <message>
        <source>コンピュータの取った札の数</source>
        <translation>Cards taken by the computer</translation>
    </message>
    <message>
        <source>コンピュータの点数</source>
        <translation>Points of the computer</translation>
    </message>
    <message>
        <source>詠んでいる歌の番号</source>
        <translation>Number of the poem being read</translation>
    </message>
    <message>
        <source>この対戦の点数</source>
        <translation>Points of this match</translation>
    </message>
    <message>
        <source>この対戦の順位</source>
        <translation>Place of this match</translation>
    </message>
    <message>
        <source>ストップウォッチ</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>詠み上げを一時停止します。もう一度押すと続けます。</source>
        <translation>Pauses the reading. Press it again to go on.</translation>
    </message>
    <message>
        <source>成績の画面</source>
        <translation>Results screen</translation>
    </message>
    <message>
        <source>成績の画面を開きます。</source>
        <translation>Opens the results screen.</translation>
    </message>
    <message>
        <source>ごみ箱</source>
        <translation>Wastebasket</translation>
    </message>
    <message>
        <source>記録したすべての成績を、確かめてから消します。</source>
        <translation>Erases every stored result, after asking first.</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>お手つきの記録を学習用に印刷します。</source>
        <translation>Prints the wrong touches, for study.</translation>
    </message>
    <message>
        <source>説明を印刷します。</source>
        <translation>Prints the instructions.</translation>
    </message>
    <message>
        <source>さよなら</source>
        <translation>Goodbye</translation>
    </message>
    <message>
        <source>説明の画面を閉じ、キーの設定を使い始めます。</source>
        <translation>Closes the instructions and starts using the keys set there.</translation>
    </message>
    <message>
        <source>読み手の欄</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>詠まれている歌の句が、縦書きで出ます。</source>
        <translation>The phrases of the poem being read appear here, written top to bottom.</translation>
    </message>
    <message>
        <source>時間の目盛り</source>
        <translation>Time gauge</translation>
    </message>
    <message>
        <source>詠み始めてからの時間が、目盛りで伸びます。</source>
        <translation>The gauge grows with the time since the reading began.</translation>
    </message>
    <message>
        <source>挿し絵</source>
        <translation>Illustration</translation>
    </message>
    <message>
        <source>クリックすると、別の絵を選べます。</source>
        <translation>Click to choose another picture.</translation>
    </message>
    <message>
        <source>甲の駒</source>
        <translation>Piece of player A</translation>
    </message>
    <message>
        <source>甲（南）の札取りのしるしです。</source>
        <translation>The mark of player A (south) when taking a card.</translation>
    </message>
    <message>
        <source>乙の駒</source>
        <translation>Piece of player B</translation>
    </message>
    <message>
        <source>乙（北）の札取りのしるしです。</source>
        <translation>The mark of player B (north) when taking a card.</translation>
    </message>
    <message>
        <source>キャラクタ&#x3000;１</source>
        <translation>Character 1</translation>
    </message>
    <message>
        <source>甲（南）の駒の絵です。</source>
        <translation>The picture of the piece of player A (south).</translation>
    </message>
    <message>
        <source>キャラクタ&#x3000;２</source>
        <translation>Character 2</translation>
    </message>
    <message>
        <source>乙（北）の駒の絵です。</source>
        <translation>The picture of the piece of player B (north).</translation>
    </message>
    <message>
        <source>札の盤</source>
        <translation>Board of cards</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>画像ファイル %1 は読める画像ではありません。</source>
        <translation>The picture file %1 is not a picture that can be read.</translation>
    </message>
    <message>
        <source>画像ファイル %1 を読めません: %2</source>
        <translation>Cannot read the picture file %1: %2</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>前の印刷がまだ終わっていません。</source>
        <translation>The previous printing has not finished yet.</translation>
    </message>
    <message>
        <source>印刷できません。いつも使うプリンタが設定されていません。プリンタをつないで、システムの設定で「既定のプリンタ」を選んでください。</source>
        <translation>Cannot print: no default printer is set. Connect a printer and choose it as the default printer in the system settings.</translation>
    </message>
    <message>
        <source>プリンタ「%1」で印刷を始められません。プリンタの電源とつなぎ方を確かめてください。</source>
        <translation>Cannot start printing on the printer &quot;%1&quot;. Check that the printer is switched on and connected.</translation>
    </message>
    <message>
        <source>印刷が始まっていないため、行を印刷できません。</source>
        <translation>Cannot print a line: no printing has begun.</translation>
    </message>
    <message>
        <source>プリンタで次のページに進めません。</source>
        <translation>The printer cannot go on to the next page.</translation>
    </message>
    <message>
        <source>印刷中にプリンタでエラーが起きました。</source>
        <translation>The printer reported an error while printing.</translation>
    </message>
    <message>
        <source>印刷を仕上げてプリンタに送ることができませんでした。</source>
        <translation>Could not finish the printing and send it to the printer.</translation>
    </message>
    <message>
        <source>印刷できません。いつも使うプリンタが設定されていません。</source>
        <translation>Cannot print: no default printer is set.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>☆&#x3000;正しい歌を覚えましょう&#x3000;☆</source>
        <translation>* Learn the right poems by heart *</translation>
    </message>
</context>
<context>
    <name>Range</name>
    <message>
        <source>範囲選択</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>全&#x3000;部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>１～４０</source>
        <translation>1-40</translation>
    </message>
    <message>
        <source>２０～６０</source>
        <translation>20-60</translation>
    </message>
    <message>
        <source>４０～８０</source>
        <translation>40-80</translation>
    </message>
    <message>
        <source>６０～１００</source>
        <translation>60-100</translation>
    </message>
    <message>
        <source>歌の表示</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>乱数</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>整列</source>
        <translation>Sorted</translation>
    </message>
    <message>
        <source>詠む順番</source>
        <translation>Reading</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>得点</source>
        <translation>points</translation>
    </message>
    <message>
        <source>取った札の数</source>
        <translation>cards taken</translation>
    </message>
    <message>
        <source>お手つきの数</source>
        <translation>wrong touches</translation>
    </message>
    <message>
        <source>予備の数値</source>
        <translation>spare number</translation>
    </message>
    <message>
        <source>記録ファイル「%1」の %2 行目 (%3 番目の記録の%4) %5</source>
        <translation>Record file &quot;%1&quot;, line %2 (record %3, %4): %5</translation>
    </message>
</context>
<context>
    <name>Registration</name>
    <message>
        <source>対戦者の登録</source>
        <translation>The players</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>南</source>
        <translation>S</translation>
    </message>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>起動場所のフォルダに

百人一首の

ＣＳＶデータを保存しました。</source>
        <translation>The poems of the Hyakunin Isshu

were saved as CSV data

in the start folder.</translation>
    </message>
    <message>
        <source>記録のファイルは壊れていますが、名前を変えて残せませんでした。</source>
        <translation>The record file is damaged, and it could not be kept under another name.</translation>
    </message>
    <message>
        <source>壊れた記録のファイルは「%1」と名前を変えて残しました。保存すると新しい記録を始めます。</source>
        <translation>The damaged record file was kept as &quot;%1&quot;. Saving starts a new record.</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>成績の記録</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>済み</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>登録所</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>記録保管所</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>お手つき取り調べ所</source>
        <translation>Wrong touches</translation>
    </message>
    <message>
        <source>あなたの名前</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>今回の得点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>現在の順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>第 %1 位</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>えっ！本当に過去の記録を全部消すのですか！？</source>
        <translation>What! Do you really want to erase every past result?!</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>枚</source>
        <translation> cards</translation>
    </message>
    <message>
        <source>(－%1）</source>
        <translation> (-%1)</translation>
    </message>
    <message>
        <source>:未&#x3000;</source>
        <translation>:Missed </translation>
    </message>
    <message>
        <source>:正&#x3000;</source>
        <translation>:Read </translation>
    </message>
    <message>
        <source>:誤&#x3000;</source>
        <translation>:Wrong </translation>
    </message>
    <message>
        <source>年月日</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>Score strip</name>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>出題</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>召上</source>
        <translation>CPU</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>ゲームを起動し直せません: %1</source>
        <translation>The game cannot start again: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>出題形式</source>
        <translation>quiz form</translation>
    </message>
    <message>
        <source>コンピュータの強さ</source>
        <translation>computer strength</translation>
    </message>
    <message>
        <source>漢字とかなの切り替え</source>
        <translation>kanji or kana</translation>
    </message>
    <message>
        <source>対戦の相手</source>
        <translation>opponent</translation>
    </message>
    <message>
        <source>音楽の入り切り</source>
        <translation>music on or off</translation>
    </message>
    <message>
        <source>取り札の印の入り切り</source>
        <translation>taken-card marks on or off</translation>
    </message>
    <message>
        <source>札の書体</source>
        <translation>card font</translation>
    </message>
    <message>
        <source>書体の大きさ</source>
        <translation>font size</translation>
    </message>
    <message>
        <source>挿絵のファイル</source>
        <translation>illustration file</translation>
    </message>
    <message>
        <source>音楽のファイル</source>
        <translation>music file</translation>
    </message>
    <message>
        <source>画面の大きさ</source>
        <translation>screen size</translation>
    </message>
    <message>
        <source>キーの割り当て</source>
        <translation>key map</translation>
    </message>
    <message>
        <source>予備の数値</source>
        <translation>spare number</translation>
    </message>
    <message>
        <source>甲の名前</source>
        <translation>name of player A</translation>
    </message>
    <message>
        <source>乙の名前</source>
        <translation>name of player B</translation>
    </message>
    <message>
        <source>名前の一覧の行数</source>
        <translation>number of name lines</translation>
    </message>
    <message>
        <source>設定ファイル「%1」の %2 行目 (%3) %4</source>
        <translation>Settings file &quot;%1&quot;, line %2 (%3): %4</translation>
    </message>
</context>
<context>
    <name>Side panel</name>
    <message>
        <source>歌番号</source>
        <translation>Poem</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>開&#x3000;始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>正歌</source>
        <translation>Ans.</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>新歌会</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>音声モジュール「%1」は、このゲームと一緒に作られたものではない（壊れているか、別の版のもの）ため読み込みません。音なしで続けます。</source>
        <translation>The audio module %1 is not the one this game was built with (it is damaged, or from another build): it is not loaded, and the game plays without sound.</translation>
    </message>
    <message>
        <source>音の装置が開いていません。</source>
        <translation>The sound device is not open.</translation>
    </message>
    <message>
        <source>音声合成のデータが見つかりません（%1）。</source>
        <translation>The speech synthesiser&apos;s data cannot be found (%1).</translation>
    </message>
    <message>
        <source>音声合成の日本語の声が見つかりません（%1）。</source>
        <translation>The speech synthesiser has no Japanese voice (%1).</translation>
    </message>
    <message>
        <source>読み上げの声を作れません（%1）。</source>
        <translation>The reading voice cannot be made (%1).</translation>
    </message>
    <message>
        <source>録音「%1」を読めません（%2）。</source>
        <translation>The recording &quot;%1&quot; cannot be read (%2).</translation>
    </message>
    <message>
        <source>録音「%1」に音がありません。</source>
        <translation>The recording &quot;%1&quot; holds no sound.</translation>
    </message>
    <message>
        <source>音のファイル「%1」を開けません。</source>
        <translation>The sound file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>音の装置がないので読み上げられません。</source>
        <translation>There is no sound device, so nothing can be read aloud.</translation>
    </message>
    <message>
        <source>録音の区切りが足りません。</source>
        <translation>The recording has too few syllable labels.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>起動場所のフォルダが分かりません（%1）。データは「.」から探します。</source>
        <translation>The start folder cannot be found (%1). The game looks for its data in &quot;.&quot;.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。%1

設定を保存せずに終了しますか？</source>
        <translation>The settings could not be saved. %1

Exit without saving the settings?</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>回数</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>詠まれた歌（上の句）</source>
        <translation>Poem read (upper verse)</translation>
    </message>
    <message>
        <source>触れた札（下の句）</source>
        <translation>Card touched (lower verse)</translation>
    </message>
    <message>
        <source>上の句</source>
        <translation>Upper verse</translation>
    </message>
    <message>
        <source>かな</source>
        <translation>Kana</translation>
    </message>
    <message>
        <source>詠み</source>
        <translation>Recited</translation>
    </message>
    <message>
        <source>下の句</source>
        <translation>Lower verse</translation>
    </message>
    <message>
        <source>決まり字</source>
        <translation>Kimariji</translation>
    </message>
    <message>
        <source>表から歌を選んでください</source>
        <translation>Pick a poem in the table</translation>
    </message>
    <message>
        <source>第%1番</source>
        <translation>Poem %1</translation>
    </message>
    <message>
        <source>（%1字）</source>
        <translation> (%1 kana)</translation>
    </message>
    <message>
        <source>未習</source>
        <translation>New</translation>
    </message>
    <message>
        <source>成績表</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>詠まれた</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>取った</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>取られた</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>平均の時間（秒）</source>
        <translation>Mean time (s)</translation>
    </message>
    <message>
        <source>お手つき</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Poet</translation>
    </message>
    <message>
        <source>次の復習</source>
        <translation>Next review</translation>
    </message>
    <message>
        <source>決まり字後（秒）</source>
        <translation>After kim. (s)</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>取った割合（％）</source>
        <translation>Taken (%)</translation>
    </message>
    <message>
        <source>取り違えた歌</source>
        <translation>Poems mistaken</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>成績を見る人を選びます。</source>
        <translation>Chooses whose results are shown.</translation>
    </message>
    <message>
        <source>歌ごとの成績</source>
        <translation>Results of each poem</translation>
    </message>
    <message>
        <source>上達のグラフ</source>
        <translation>Progress chart</translation>
    </message>
    <message>
        <source>取り違えた歌の一覧</source>
        <translation>List of poems mistaken for each other</translation>
    </message>
    <message>
        <source>成績表を閉じます。</source>
        <translation>Closes the statistics.</translation>
    </message>
    <message>
        <source>まだ記録がありません</source>
        <translation>No record yet</translation>
    </message>
    <message>
        <source>対戦 %1 回（終えた %2 回）&#x3000;詠み %3 回</source>
        <translation>%1 matches (%2 finished), %3 readings</translation>
    </message>
    <message>
        <source>上達の記録</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>%1 の上達</source>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <source>まだ点がありません。</source>
        <translation>No points yet.</translation>
    </message>
    <message>
        <source>対戦ごとに %1 点。最後は %2、取った割合 %3 ％。</source>
        <translation>%1 points, one a match. The last at %2, %3 % taken.</translation>
    </message>
    <message>
        <source>日ごとに %1 点。最後は %2、取った割合 %3 ％。</source>
        <translation>%1 points, one a day. The last on %2, %3 % taken.</translation>
    </message>
    <message>
        <source>ローマ字</source>
        <translation>Romaji</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>強さで絞る</source>
        <translation>Filter by strength</translation>
    </message>
    <message>
        <source>形式</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>出題の形式で絞る</source>
        <translation>Filter by quiz form</translation>
    </message>
    <message>
        <source>上の句→下の句</source>
        <translation>Upper → lower</translation>
    </message>
    <message>
        <source>下の句→上の句</source>
        <translation>Lower → upper</translation>
    </message>
    <message>
        <source>決まり字（上の句）</source>
        <translation>Kimariji (upper)</translation>
    </message>
    <message>
        <source>決まり字（下の句）</source>
        <translation>Kimariji (lower)</translation>
    </message>
    <message>
        <source>相手</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>相手で絞る</source>
        <translation>Filter by opponent</translation>
    </message>
    <message>
        <source>コンピュータ</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>二人で対戦</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>練習の種類で絞る</source>
        <translation>Filter by kind of practice</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>苦手な歌</source>
        <translation>Weak poems</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>期間で絞る</source>
        <translation>Filter by period</translation>
    </message>
    <message>
        <source>7日</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30日</source>
        <translation>30 days</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>神様</source>
        <translation>God</translation>
    </message>
    <message>
        <source>宿敵</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>平凡</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>初心者</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>赤ちゃん</source>
        <translation>Baby</translation>
    </message>
    <message>
        <source>楽勝</source>
        <translation>Easy</translation>
    </message>
</context>
<context>
    <name>Study record</name>
    <message>
        <source>学習記録を使えません。</source>
        <translation>The study record cannot be used. </translation>
    </message>
    <message>
        <source>対戦はそのまま続けられます。</source>
        <translation> You can go on playing.</translation>
    </message>
    <message>
        <source>学習記録「%1」は、この版より新しい版の形式（%2）です。</source>
        <translation>The study record &quot;%1&quot; is in the format of a later version (%2). </translation>
    </message>
    <message>
        <source>学習記録「%1」は、学習記録の形をしていません（表や列が、どの版のものとも合いません）。</source>
        <translation>The study record &quot;%1&quot; is not shaped as a study record (its tables and columns match no version). </translation>
    </message>
    <message>
        <source>記録を読まず、書き換えもしません。</source>
        <translation>It is neither read nor changed.</translation>
    </message>
    <message>
        <source>学習記録「%1」は壊れていたので、「%2」と名前を変えて残し、新しい記録を始めました。</source>
        <translation>The study record &quot;%1&quot; was damaged, so it was kept as &quot;%2&quot; and a new record was started.</translation>
    </message>
    <message>
        <source>学習記録「%1」は、ほかのプログラムが使っているため使えません。</source>
        <translation>The study record &quot;%1&quot; cannot be used: another program is using it.</translation>
    </message>
    <message>
        <source>使えない間の記録は残りません。</source>
        <translation> Nothing is recorded while it cannot be used.</translation>
    </message>
    <message>
        <source>学習記録「%1」は読み取り専用のため、記録を書けません。</source>
        <translation>The study record &quot;%1&quot; is read-only, so nothing can be recorded.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいのため、学習記録「%1」に記録を書けません。</source>
        <translation>The disk is full, so nothing can be recorded in the study record &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>学習記録「%1」は壊れていて、脇に残すこともできません。</source>
        <translation>The study record &quot;%1&quot; is damaged and cannot be set aside either.</translation>
    </message>
    <message>
        <source>学習記録「%1」は壊れています。</source>
        <translation>The study record &quot;%1&quot; is damaged.</translation>
    </message>
    <message>
        <source>学習記録「%1」は場所の名前が長すぎるため使えません（SQLite の限りは 512 バイト）。</source>
        <translation>The study record &quot;%1&quot; cannot be used: its path is too long (SQLite allows 512 bytes).</translation>
    </message>
    <message>
        <source>学習記録「%1」は、フォルダ「%2」が読み取り専用のため、作れず記録を書けません。</source>
        <translation>The study record &quot;%1&quot; cannot be made, so nothing can be recorded: the folder &quot;%2&quot; is read-only.</translation>
    </message>
    <message>
        <source>学習記録「%1」を開けません（フォルダがないか、入れません）。</source>
        <translation>The study record &quot;%1&quot; cannot be opened (its folder is missing or cannot be entered).</translation>
    </message>
    <message>
        <source>学習記録「%1」を使えません（%2）。</source>
        <translation>The study record &quot;%1&quot; cannot be used (%2).</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>文字コード変換を開けません: %1 → %2</source>
        <translation>Cannot open the text conversion from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>ラベルファイル「%1」の %2 行目「%3」が読めません：%4。</source>
        <translation>Label file &quot;%1&quot;, line %2: &quot;%3&quot; cannot be read: %4.</translation>
    </message>
    <message>
        <source>ラベルファイル「%1」のラベルは %2 個ですが、句の音は %3 個です。</source>
        <translation>Label file &quot;%1&quot; has %2 labels, but the verse has %3 syllables.</translation>
    </message>
    <message>
        <source>録音「%1」は普通のファイルではありません。録音のない句は既定の声で読みます。</source>
        <translation>The recording &quot;%1&quot; is not a regular file. Verses with no recording are read by the standard voice.</translation>
    </message>
    <message>
        <source>録音のフォルダ「%1」に「%2」（.wav、.ogg、.flac）がありません。録音のない句は既定の声で読みます。</source>
        <translation>The recording folder &quot;%1&quot; has no &quot;%2&quot; (.wav, .ogg, .flac). Verses with no recording are read by the standard voice.</translation>
    </message>
    <message>
        <source>%1録音の使えない句は既定の声で読みます。</source>
        <translation>%1 Verses whose recording cannot be used are read by the standard voice.</translation>
    </message>
    <message>
        <source>読み上げの声が使えないので、声なしで続けます（%1）。</source>
        <translation>The reading voice cannot be used, so the game goes on without it (%1).</translation>
    </message>
    <message>
        <source>読み上げの声</source>
        <translation>Reading voice</translation>
    </message>
    <message>
        <source>既定の声（espeak-ng）</source>
        <translation>Standard voice (espeak-ng)</translation>
    </message>
    <message>
        <source>録音のフォルダ</source>
        <translation>Folder of recordings</translation>
    </message>
    <message>
        <source>フォルダ…</source>
        <translation>Folder…</translation>
    </message>
    <message>
        <source>決まり字練習のリズム</source>
        <translation>Rhythm of the kimariji practice</translation>
    </message>
    <message>
        <source>一音ずつ</source>
        <translation>One syllable at a time</translation>
    </message>
    <message>
        <source>競技（序歌・5-3-1-6）</source>
        <translation>Competition (joka, 5-3-1-6)</translation>
    </message>
    <message>
        <source>声の大きさ</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>Voice files</name>
    <message>
        <source>文字でないバイトがあります</source>
        <translation>it holds a byte that is no character</translation>
    </message>
    <message>
        <source>開始と終了の時刻がタブで区切られていません</source>
        <translation>its start and end times are not separated by a tab</translation>
    </message>
    <message>
        <source>時刻が秒の数ではありません</source>
        <translation>a time is not a number of seconds</translation>
    </message>
    <message>
        <source>終了が開始より前です</source>
        <translation>its end is before its start</translation>
    </message>
    <message>
        <source>開始が前の行より前です</source>
        <translation>its start is before the line above</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>鈴影百人一首</source>
        <translation>Suzukage Hyakunin Isshu</translation>
    </message>
</context>
</TS>
