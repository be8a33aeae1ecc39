<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
    <name>Text</name>
    <message>
        <source>文字コード変換を開けません: %1 → %2</source>
        <translation>Cannot open the text conversion from %1 to %2.</translation>
    </message>
</context>
</TS>
