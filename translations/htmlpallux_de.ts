<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoundedLineEdit</name>
    <message>
        <source>This box holds at most %1 characters; the rest was left out.</source>
        <translation type="vanished">Dieses Feld fasst höchstens %1 Zeichen; der Rest wurde weggelassen.</translation>
    </message>
    <message>
        <source>The program you dragged from did not send its text within %1 seconds. Nothing was dropped.</source>
        <translation type="vanished">Das Programm, aus dem Sie gezogen haben, hat seinen Text nicht innerhalb von %1 Sekunden gesendet. Es wurde nichts abgelegt.</translation>
    </message>
    <message>
        <source>The clipboard did not answer: the program that holds it did not send its text within %1 seconds. Nothing was pasted.</source>
        <translation type="vanished">Die Zwischenablage antwortet nicht: Das Programm, dem sie gehört, hat seinen Text nicht innerhalb von %1 Sekunden gesendet. Es wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>ColourEntry</name>
    <message>
        <source>Screen picking is not available here</source>
        <translation type="vanished">Farbaufnahme vom Bildschirm ist hier nicht möglich</translation>
    </message>
    <message>
        <source>Cancel &amp;pick</source>
        <translation type="vanished">Aufnahme &amp;abbrechen</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation type="vanished">Farbe vom Bildschirm</translation>
    </message>
</context>
<context>
    <name>ColourPicker</name>
    <message>
        <source>&amp;Red</source>
        <translation type="vanished">&amp;Rot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="vanished">Rot</translation>
    </message>
    <message>
        <source>Red channel of the colour, 0 to 255</source>
        <translation type="vanished">Rotanteil der Farbe, 0 bis 255</translation>
    </message>
    <message>
        <source>Red channel in decimal</source>
        <translation type="vanished">Rotanteil dezimal</translation>
    </message>
    <message>
        <source>Red channel in hexadecimal</source>
        <translation type="vanished">Rotanteil hexadezimal</translation>
    </message>
    <message>
        <source>Red part of the colour text</source>
        <translation type="vanished">Rotanteil der Farbangabe</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation type="vanished">&amp;Grün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="vanished">Grün</translation>
    </message>
    <message>
        <source>Green channel of the colour, 0 to 255</source>
        <translation type="vanished">Grünanteil der Farbe, 0 bis 255</translation>
    </message>
    <message>
        <source>Green channel in decimal</source>
        <translation type="vanished">Grünanteil dezimal</translation>
    </message>
    <message>
        <source>Green channel in hexadecimal</source>
        <translation type="vanished">Grünanteil hexadezimal</translation>
    </message>
    <message>
        <source>Green part of the colour text</source>
        <translation type="vanished">Grünanteil der Farbangabe</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation type="vanished">&amp;Blau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="vanished">Blau</translation>
    </message>
    <message>
        <source>Blue channel of the colour, 0 to 255</source>
        <translation type="vanished">Blauanteil der Farbe, 0 bis 255</translation>
    </message>
    <message>
        <source>Blue channel in decimal</source>
        <translation type="vanished">Blauanteil dezimal</translation>
    </message>
    <message>
        <source>Blue channel in hexadecimal</source>
        <translation type="vanished">Blauanteil hexadezimal</translation>
    </message>
    <message>
        <source>Blue part of the colour text</source>
        <translation type="vanished">Blauanteil der Farbangabe</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation type="vanished">RGB-Werte</translation>
    </message>
    <message>
        <source>The slider values in hexadecimal and decimal</source>
        <translation type="vanished">Die Werte der Schieberegler, hexadezimal und dezimal</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation type="vanished">Hex:</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation type="vanished">Dez:</translation>
    </message>
    <message>
        <source>Select attributes</source>
        <translation type="vanished">Attribut wählen</translation>
    </message>
    <message>
        <source>Which of the five page colours the sliders set</source>
        <translation type="vanished">Welche der fünf Seitenfarben die Schieberegler einstellen</translation>
    </message>
    <message>
        <source>Background </source>
        <translation type="vanished">Hintergrund</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="vanished">Textfarbe</translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="vanished">Link</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation type="vanished">Besuchter Link</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation type="vanished">Aktiver Link</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Vorschau</translation>
    </message>
    <message>
        <source>The page colours: background, text and the three link colours</source>
        <translation type="vanished">Die Seitenfarben: Hintergrund, Text und die drei Linkfarben</translation>
    </message>
    <message>
        <source>Color of HTML Links</source>
        <translation type="vanished">Farbe der HTML-Links</translation>
    </message>
    <message>
        <source>This will be the color of the text throughout your web page document.</source>
        <translation type="vanished">In dieser Farbe erscheint der Text auf Ihrer ganzen Webseite.</translation>
    </message>
    <message>
        <source>Color of Visited Links</source>
        <translation type="vanished">Farbe besuchter Links</translation>
    </message>
    <message>
        <source>Color of Active Links</source>
        <translation type="vanished">Farbe aktiver Links</translation>
    </message>
    <message>
        <source>The BODY tag, ready to copy</source>
        <translation type="vanished">Das BODY-Tag, bereit zum Kopieren</translation>
    </message>
</context>
<context>
    <name>ContrastWindow</name>
    <message>
        <source>Contrast check</source>
        <translation type="vanished">Kontrastprüfung</translation>
    </message>
    <message>
        <source>Text on background</source>
        <translation type="vanished">Text auf Hintergrund</translation>
    </message>
    <message>
        <source>Link on background</source>
        <translation type="vanished">Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Visited link on background</source>
        <translation type="vanished">Besuchter Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Active link on background</source>
        <translation type="vanished">Aktiver Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Link against text</source>
        <translation type="vanished">Link gegen Text</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="vanished">Verhältnis</translation>
    </message>
    <message>
        <source>AA (%1)</source>
        <translation type="vanished">AA (%1)</translation>
    </message>
    <message>
        <source>AA large (%1)</source>
        <translation type="vanished">AA groß (%1)</translation>
    </message>
    <message>
        <source>AAA (%1)</source>
        <translation type="vanished">AAA (%1)</translation>
    </message>
    <message>
        <source>Apart from text (%1)</source>
        <translation type="vanished">Abstand zum Text (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="vanished">Muster</translation>
    </message>
    <message>
        <source>Aa</source>
        <translation type="vanished">Aa</translation>
    </message>
    <message>
        <source>text</source>
        <translation type="vanished">Text</translation>
    </message>
    <message>
        <source>link</source>
        <translation type="vanished">Link</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="vanished">Bestanden</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="vanished">Nicht bestanden</translation>
    </message>
    <message>
        <source>&amp;Nudge to pass</source>
        <translation type="vanished">&amp;Anpassen, bis bestanden</translation>
    </message>
    <message>
        <source>Moves the chosen colour along lightness to the nearest colour that passes AA</source>
        <translation type="vanished">Verschiebt die gewählte Farbe in der Helligkeit zur nächsten Farbe, die AA besteht</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="vanished">&amp;Schließen</translation>
    </message>
    <message>
        <source>Choose the text or a link colour to nudge: the background is what they are judged on.</source>
        <translation type="vanished">Wählen Sie zum Anpassen die Text- oder eine Linkfarbe: Am Hintergrund werden sie gemessen.</translation>
    </message>
    <message>
        <source>%1 already passes AA on this background (%2).</source>
        <translation type="vanished">%1 besteht AA auf diesem Hintergrund bereits (%2).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA (%2).</source>
        <translation type="vanished">Auf %1 verschoben, die nächste Farbe dieses Farbtons, die AA besteht (%2).</translation>
    </message>
    <message>
        <source>No colour of this hue passes AA on this background; change the background instead.</source>
        <translation type="vanished">Keine Farbe dieses Farbtons besteht AA auf diesem Hintergrund; ändern Sie stattdessen den Hintergrund.</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA (%2) and stays apart from the text (%3).</source>
        <translation type="vanished">Auf %1 verschoben, die nächste Farbe dieses Farbtons, die AA besteht (%2) und sich vom Text abhebt (%3).</translation>
    </message>
    <message>
        <source>It is only %1 from the text, below the %2 that links need to stand out without an underline, and no colour of its hue gives both: change the text colour, or underline the links.</source>
        <translation type="vanished">Der Abstand zum Text beträgt nur %1, weniger als die %2, die Links ohne Unterstreichung zum Hervorheben brauchen, und keine Farbe dieses Farbtons erreicht beides: Ändern Sie die Textfarbe oder unterstreichen Sie die Links.</translation>
    </message>
    <message>
        <source>Seen with protanopia: lowest on background %1, link against text %2</source>
        <translation type="vanished">Bei Protanopie: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: lowest on background %1, link against text %2</source>
        <translation type="vanished">Bei Deuteranopie: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with tritanopia: lowest on background %1, link against text %2</source>
        <translation type="vanished">Bei Tritanopie: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: lowest on background %1, link against text %2</source>
        <translation type="vanished">Bei Achromatopsie: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>The lowest contrast of the colours as the chosen deficiency shows them</source>
        <translation type="vanished">Der niedrigste Kontrast der Farben, so wie die gewählte Sehschwäche sie zeigt</translation>
    </message>
</context>
<context>
    <name>CopyToClipboard</name>
    <message>
        <source>Not copied: the desktop kept the clipboard for the program that copied last. Click this window, then copy again.</source>
        <translation type="vanished">Nicht kopiert: Die Arbeitsumgebung hat die Zwischenablage dem Programm gelassen, das zuletzt kopiert hat. Klicken Sie in dieses Fenster und kopieren Sie erneut.</translation>
    </message>
</context>
<context>
    <name>DescriptionWindow</name>
    <message>
        <source>Meta description</source>
        <translation type="vanished">Meta-Beschreibung</translation>
    </message>
    <message>
        <source>Enter a description of your web site, that you would like search engines to read</source>
        <translation type="vanished">Geben Sie eine Beschreibung Ihrer Website ein, die Suchmaschinen lesen sollen</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation type="vanished">%1 Zeichen</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation type="vanished">1 Zeichen</translation>
    </message>
    <message>
        <source>%1 characters: search engines show about %2</source>
        <translation type="vanished">%1 Zeichen: Suchmaschinen zeigen etwa %2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="vanished">Beschreibung</translation>
    </message>
    <message>
        <source>The META description tag, ready to copy</source>
        <translation type="vanished">Das META-Tag „description“, bereit zum Kopieren</translation>
    </message>
    <message>
        <source>Length of the description</source>
        <translation type="vanished">Länge der Beschreibung</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>HTML Pallux Help</source>
        <translation type="vanished">HTML-Pallux-Hilfe</translation>
    </message>
    <message>
        <source>HTML Style Guide</source>
        <translation type="vanished">HTML-Stilrichtlinien</translation>
    </message>
    <message>
        <source>It is not a help document of this program.</source>
        <translation type="vanished">Es ist kein Hilfedokument dieses Programms.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.

It was looked for as:
%2

%3</source>
        <translation type="vanished">Das Hilfedokument „%1“ konnte nicht geöffnet werden.

Gesucht wurde:
%2

%3</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; has no topic number %2.</source>
        <translation type="vanished">Das Hilfedokument „%1“ hat kein Thema mit der Nummer %2.</translation>
    </message>
</context>
<context>
    <name>HelpFileCheck</name>
    <message>
        <source>There is no such file.</source>
        <translation type="vanished">Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation type="vanished">Die Datei kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>It is not a regular file: a folder, device, pipe or socket is in its place.</source>
        <translation type="vanished">Es ist keine normale Datei: An ihrer Stelle steht ein Ordner, ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>The file is damaged: it is not a help document that can be read.</source>
        <translation type="vanished">Die Datei ist beschädigt: Sie ist kein lesbares Hilfedokument.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>It holds no documentation.</source>
        <translation type="vanished">Es enthält keine Dokumentation.</translation>
    </message>
    <message>
        <source>Its pages could not be read from:
%1

%2</source>
        <translation type="vanished">Seine Seiten konnten nicht gelesen werden aus:
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="vanished">&amp;Inhalt</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation type="vanished">Suchwort eingeben</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation type="vanished">Inde&amp;x</translation>
    </message>
    <message>
        <source>Search is not available: its index could not be read from:
%1

%2</source>
        <translation type="vanished">Die Suche ist nicht verfügbar: Ihr Index konnte nicht gelesen werden aus:
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="vanished">&amp;Suche</translation>
    </message>
</context>
<context>
    <name>KeywordsWindow</name>
    <message>
        <source>Meta Keywords</source>
        <translation type="vanished">Meta-Keywords</translation>
    </message>
    <message>
        <source>Enter Key words that you want search engines to detect on your page.</source>
        <translation type="vanished">Geben Sie Schlüsselwörter ein, die Suchmaschinen auf Ihrer Seite finden sollen.</translation>
    </message>
    <message>
        <source>Keyword %1</source>
        <translation type="vanished">Schlüsselwort %1</translation>
    </message>
    <message>
        <source>The META keywords tag, ready to copy</source>
        <translation type="vanished">Das META-Tag „keywords“, bereit zum Kopieren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>HTML Pallux</source>
        <translation type="vanished">HTML Pallux</translation>
    </message>
    <message>
        <source>About HTML Pallux</source>
        <translation type="vanished">Über HTML Pallux</translation>
    </message>
    <message>
        <source>HTML Pallux V.1.0

Composes BODY colours, META tags and ready-made snippets of HTML
and puts them on the clipboard, ready to paste into your page.</source>
        <translation type="vanished">HTML Pallux V.1.0

Erstellt BODY-Farben, META-Tags und fertige HTML-Bausteine
und legt sie in die Zwischenablage, bereit zum Einfügen in Ihre Seite.</translation>
    </message>
    <message>
        <source>Paste colours</source>
        <translation type="vanished">Farben einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, BODY tag or colour rule set. Nothing was changed.</source>
        <translation type="vanished">Die Zwischenablage enthält keine Farbe, kein BODY-Tag und keinen Farbregelsatz. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The clipboard did not answer: the program that holds it did not send its text within %1 seconds. Nothing was changed; copy the text again and paste once more.</source>
        <translation type="vanished">Die Zwischenablage antwortet nicht: Das Programm, dem sie gehört, hat seinen Text nicht innerhalb von %1 Sekunden gesendet. Es wurde nichts geändert; kopieren Sie den Text erneut und fügen Sie ihn noch einmal ein.</translation>
    </message>
    <message>
        <source>The clipboard holds only some of the five page colours.

Found: %1.
Missing: %2.

Nothing was changed.</source>
        <translation type="vanished">Die Zwischenablage enthält nur einige der fünf Seitenfarben.

Gefunden: %1.
Es fehlen: %2.

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, BODY tag or colour rule set: “%1” was not understood. Nothing was changed.</source>
        <translation type="vanished">Die Zwischenablage enthält keine Farbe, kein BODY-Tag und keinen Farbregelsatz: „%1“ wurde nicht verstanden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The clipboard holds only some of the five page colours.

Found: %1.
Missing: %2.
Not understood: “%3”.

Nothing was changed.</source>
        <translation type="vanished">Die Zwischenablage enthält nur einige der fünf Seitenfarben.

Gefunden: %1.
Es fehlen: %2.
Nicht verstanden: „%3“.

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The colour “%1” has transparency, and page colours are opaque: give it without alpha (or with alpha 1). Nothing was changed.</source>
        <translation type="vanished">Die Farbe „%1“ ist transparent, Seitenfarben sind aber deckend: Geben Sie sie ohne Alpha (oder mit Alpha 1) an. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The colour lies outside sRGB, the colours every screen shows, and was brought into sRGB as %1, keeping its lightness and hue.</source>
        <translation type="vanished">Die Farbe liegt außerhalb von sRGB, den Farben, die jeder Bildschirm zeigt, und wurde als %1 nach sRGB geholt, mit gleicher Helligkeit und gleichem Farbton.</translation>
    </message>
    <message>
        <source>Some of the colours lie outside sRGB, the colours every screen shows, and were brought into sRGB, keeping their lightness and hue.</source>
        <translation type="vanished">Einige der Farben liegen außerhalb von sRGB, den Farben, die jeder Bildschirm zeigt, und wurden nach sRGB geholt, mit gleicher Helligkeit und gleichem Farbton.</translation>
    </message>
    <message>
        <source>background</source>
        <translation type="vanished">Hintergrund</translation>
    </message>
    <message>
        <source>text</source>
        <translation type="vanished">Text</translation>
    </message>
    <message>
        <source>link</source>
        <translation type="vanished">Link</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation type="vanished">besuchter Link</translation>
    </message>
    <message>
        <source>active link</source>
        <translation type="vanished">aktiver Link</translation>
    </message>
    <message>
        <source>, </source>
        <translation type="vanished">, </translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation type="vanished">%1 kopiert</translation>
    </message>
    <message numerus="yes">
        <source>%1 copied (%n characters)</source>
        <translation type="vanished">
            <numerusform>%1 kopiert (%n Zeichen)</numerusform>
            <numerusform>%1 kopiert (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 copied</source>
        <translation type="vanished">%1 %2 kopiert</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="vanished">&amp;Kopieren</translation>
    </message>
    <message>
        <source>BODY tag</source>
        <translation type="vanished">BODY-Tag</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="vanished">&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Meta Key</source>
        <translation type="vanished">&amp;Meta-Keys</translation>
    </message>
    <message>
        <source>M&amp;eta Con</source>
        <translation type="vanished">Meta-&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="vanished">Beende&amp;n</translation>
    </message>
    <message>
        <source>&amp;Meta Keywords</source>
        <translation type="vanished">&amp;Meta-Keywords</translation>
    </message>
    <message>
        <source>M&amp;eta Contents</source>
        <translation type="vanished">Meta-&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Copy minimal HTML code</source>
        <translation type="vanished">Minimalen HTML-Code &amp;kopieren</translation>
    </message>
    <message>
        <source>Minimal HTML page</source>
        <translation type="vanished">Minimale HTML-Seite</translation>
    </message>
    <message>
        <source>Copy colours as CS&amp;S</source>
        <translation type="vanished">Farben als CS&amp;S kopieren</translation>
    </message>
    <message>
        <source>CSS colour rules</source>
        <translation type="vanished">CSS-Farbregeln</translation>
    </message>
    <message>
        <source>Copy HTML&amp;5 page</source>
        <translation type="vanished">HTML&amp;5-Seite kopieren</translation>
    </message>
    <message>
        <source>HTML5 page</source>
        <translation type="vanished">HTML5-Seite</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation type="vanished">Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation type="vanished">&amp;Normales Sehen</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation type="vanished">&amp;Protanopie</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation type="vanished">&amp;Deuteranopie</translation>
    </message>
    <message>
        <source>&amp;Tritanopia</source>
        <translation type="vanished">&amp;Tritanopie</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation type="vanished">&amp;Achromatopsie</translation>
    </message>
    <message>
        <source>Colour %1 picked</source>
        <translation type="vanished">Farbe %1 aufgenommen</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation type="vanished">Farbe vom Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation type="vanished">&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation type="vanished">&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation type="vanished">&amp;Link</translation>
    </message>
    <message>
        <source>&amp;VLink</source>
        <translation type="vanished">&amp;VLink</translation>
    </message>
    <message>
        <source>&amp;ALink</source>
        <translation type="vanished">&amp;ALink</translation>
    </message>
    <message>
        <source>&amp;Contrast check...</source>
        <translation type="vanished">&amp;Kontrastprüfung...</translation>
    </message>
    <message>
        <source>&amp;Paste colours</source>
        <translation type="vanished">Farben &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Enter colour...</source>
        <translation type="vanished">Farbe ein&amp;geben...</translation>
    </message>
    <message>
        <source>Pick from &amp;screen</source>
        <translation type="vanished">Vom &amp;Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Copy colour as &amp;hex</source>
        <translation type="vanished">Farbe als He&amp;x kopieren</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="vanished">Farbe</translation>
    </message>
    <message>
        <source>&amp;Recent colour sets</source>
        <translation type="vanished">&amp;Zuletzt verwendete Farbsätze</translation>
    </message>
    <message>
        <source>Show contrast ba&amp;nds</source>
        <translation type="vanished">Kontrastbä&amp;nder anzeigen</translation>
    </message>
    <message>
        <source>Preview as seen &amp;with</source>
        <translation type="vanished">Vorschau mit Seh&amp;schwäche</translation>
    </message>
    <message>
        <source>Copy colour as O&amp;KLCH</source>
        <translation type="vanished">Farbe als OKL&amp;CH kopieren</translation>
    </message>
    <message>
        <source>Align &amp;left</source>
        <translation type="vanished">&amp;Linksbündig</translation>
    </message>
    <message>
        <source>Left-aligned picture</source>
        <translation type="vanished">Linksbündiges Bild</translation>
    </message>
    <message>
        <source>Align &amp;right</source>
        <translation type="vanished">&amp;Rechtsbündig</translation>
    </message>
    <message>
        <source>Right-aligned picture</source>
        <translation type="vanished">Rechtsbündiges Bild</translation>
    </message>
    <message>
        <source>Align &amp;centered</source>
        <translation type="vanished">&amp;Zentriert</translation>
    </message>
    <message>
        <source>Centred picture</source>
        <translation type="vanished">Zentriertes Bild</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation type="vanished">&amp;Bild</translation>
    </message>
    <message>
        <source>Picture linked to a &amp;page</source>
        <translation type="vanished">Bild mit Link auf eine &amp;Seite</translation>
    </message>
    <message>
        <source>Picture linked to a page</source>
        <translation type="vanished">Bild mit Link auf eine Seite</translation>
    </message>
    <message>
        <source>Picture linked to a &amp;file</source>
        <translation type="vanished">Bild mit Link auf eine &amp;Datei</translation>
    </message>
    <message>
        <source>Picture linked to a file</source>
        <translation type="vanished">Bild mit Link auf eine Datei</translation>
    </message>
    <message>
        <source>&amp;Text linked to a page</source>
        <translation type="vanished">&amp;Text mit Link auf eine Seite</translation>
    </message>
    <message>
        <source>Text linked to a page</source>
        <translation type="vanished">Text mit Link auf eine Seite</translation>
    </message>
    <message>
        <source>Text lin&amp;ked to a file</source>
        <translation type="vanished">Text mit Link auf eine Dat&amp;ei</translation>
    </message>
    <message>
        <source>Text linked to a file</source>
        <translation type="vanished">Text mit Link auf eine Datei</translation>
    </message>
    <message>
        <source>&amp;Mail link</source>
        <translation type="vanished">&amp;Mail-Link</translation>
    </message>
    <message>
        <source>Mail link</source>
        <translation type="vanished">Mail-Link</translation>
    </message>
    <message>
        <source>&amp;Web page update notifier</source>
        <translation type="vanished">&amp;Web-Update-Benachrichtigung</translation>
    </message>
    <message>
        <source>Web page update notifier</source>
        <translation type="vanished">Web-Update-Benachrichtigung</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="vanished">Kommentare</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="vanished">Kommentar</translation>
    </message>
    <message>
        <source>&amp;Alta Vista</source>
        <translation type="vanished">&amp;Alta Vista</translation>
    </message>
    <message>
        <source>Alta Vista search box</source>
        <translation type="vanished">Alta-Vista-Suchfeld</translation>
    </message>
    <message>
        <source>&amp;Lycos</source>
        <translation type="vanished">&amp;Lycos</translation>
    </message>
    <message>
        <source>Lycos search box</source>
        <translation type="vanished">Lycos-Suchfeld</translation>
    </message>
    <message>
        <source>&amp;Yahoo</source>
        <translation type="vanished">&amp;Yahoo</translation>
    </message>
    <message>
        <source>Yahoo search box</source>
        <translation type="vanished">Yahoo-Suchfeld</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="vanished">&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for help on...</source>
        <translation type="vanished">Hilfe &amp;suchen zu...</translation>
    </message>
    <message>
        <source>Obtaining &amp;Technical Support</source>
        <translation type="vanished">&amp;Technischen Support erhalten</translation>
    </message>
    <message>
        <source>&amp;HTML Style Guide</source>
        <translation type="vanished">&amp;HTML-Stilrichtlinien</translation>
    </message>
    <message>
        <source>&amp;About HTML Pallux</source>
        <translation type="vanished">&amp;Über HTML Pallux</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Attributes</source>
        <translation type="vanished">&amp;Attribute</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="vanished">&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Search engines</source>
        <translation type="vanished">&amp;Suchmaschinen</translation>
    </message>
</context>
<context>
    <name>MetaWindow</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="vanished">&amp;Kopieren</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="vanished">&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="vanished">&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">&amp;Hilfe</translation>
    </message>
    <message numerus="yes">
        <source>%1 tag copied (%n characters)</source>
        <translation type="vanished">
            <numerusform>%1-Tag kopiert (%n Zeichen)</numerusform>
            <numerusform>%1-Tag kopiert (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste this code into your HTML doc, between the title and body tags.</source>
        <translation type="vanished">Fügen Sie diesen Code in Ihr HTML-Dokument zwischen dem TITLE- und dem BODY-Tag ein.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="vanished">&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="vanished">Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="vanished">&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="vanished">&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="vanished">Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="vanished">Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RecentColourSets</name>
    <message>
        <source>Background %1, text %2, link %3, visited link %4, active link %5</source>
        <translation type="vanished">Hintergrund %1, Text %2, Link %3, besuchter Link %4, aktiver Link %5</translation>
    </message>
</context>
<context>
    <name>ScreenColourPick</name>
    <message>
        <source>Pick cancelled: nothing was changed.</source>
        <translation type="vanished">Aufnahme abgebrochen: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The desktop sent no usable colour. Nothing was changed.</source>
        <translation type="vanished">Die Arbeitsumgebung hat keine brauchbare Farbe gesendet. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The desktop did not answer within a minute, so the pick was given up. Nothing was changed.</source>
        <translation type="vanished">Die Arbeitsumgebung hat nicht innerhalb einer Minute geantwortet, daher wurde die Aufnahme abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and it offers no colour picker of its own.</source>
        <translation type="vanished">Farbaufnahme vom Bildschirm ist hier nicht möglich: Diese Arbeitsumgebung lässt kein Programm den Bildschirm lesen und bietet keine eigene Farbauswahl an.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and there is no session bus to reach its colour picker on.</source>
        <translation type="vanished">Farbaufnahme vom Bildschirm ist hier nicht möglich: Diese Arbeitsumgebung lässt kein Programm den Bildschirm lesen, und es gibt keinen Sitzungsbus, über den ihre Farbauswahl erreichbar wäre.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and the session bus that would reach its colour picker was set aside at start-up (%1).</source>
        <translation type="vanished">Farbaufnahme vom Bildschirm ist hier nicht möglich: Diese Arbeitsumgebung lässt kein Programm den Bildschirm lesen, und der Sitzungsbus, über den ihre Farbauswahl erreichbar wäre, wurde beim Start übergangen (%1).</translation>
    </message>
</context>
</TS>
