<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <translation>Choose a poem in the table</translation>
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
</context>
<context>
    <name>Text</name>
    <message>
        <source>文字コード変換を開けません: %1 → %2</source>
        <translation>Cannot open the text conversion from %1 to %2.</translation>
    </message>
</context>
</TS>
