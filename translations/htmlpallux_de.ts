<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Copy the BODY tag to the clipboard</source>
        <translation>Das BODY-Tag in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version</source>
        <translation>Name und Version des Programms anzeigen</translation>
    </message>
    <message>
        <source>Open the META keywords window</source>
        <translation>Das Fenster für die META-Keywords öffnen</translation>
    </message>
    <message>
        <source>Open the META description window</source>
        <translation>Das Fenster für die META-Beschreibung öffnen</translation>
    </message>
    <message>
        <source>Open the help for this program</source>
        <translation>Die Hilfe zu diesem Programm öffnen</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Copy the META keywords tag to the clipboard</source>
        <translation>Das META-Tag „keywords“ in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy the META description tag to the clipboard</source>
        <translation>Das META-Tag „description“ in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Empty the keyword boxes</source>
        <translation>Die Schlüsselwortfelder leeren</translation>
    </message>
    <message>
        <source>Empty the description box</source>
        <translation>Das Beschreibungsfeld leeren</translation>
    </message>
    <message>
        <source>Close this window; the tag stays for the page</source>
        <translation>Dieses Fenster schließen; das Tag bleibt für die Seite erhalten</translation>
    </message>
    <message>
        <source>Open the help for this window</source>
        <translation>Die Hilfe zu diesem Fenster öffnen</translation>
    </message>
    <message>
        <source>Close the contrast check</source>
        <translation>Die Kontrastprüfung schließen</translation>
    </message>
    <message>
        <source>Contrast of the colours</source>
        <translation>Kontrast der Farben</translation>
    </message>
    <message>
        <source>text on background</source>
        <translation>Text auf Hintergrund</translation>
    </message>
    <message>
        <source>link on background</source>
        <translation>Link auf Hintergrund</translation>
    </message>
    <message>
        <source>visited link on background</source>
        <translation>besuchter Link auf Hintergrund</translation>
    </message>
    <message>
        <source>active link on background</source>
        <translation>aktiver Link auf Hintergrund</translation>
    </message>
    <message>
        <source>link and text side by side</source>
        <translation>Link und Text nebeneinander</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Inhalt, Index und Suche</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>Index filter</source>
        <translation>Indexfilter</translation>
    </message>
    <message>
        <source>Shows the index entries that start with these words</source>
        <translation>Zeigt die Indexeinträge, die mit diesen Wörtern beginnen</translation>
    </message>
    <message>
        <source>Red %1</source>
        <translation>Rot %1</translation>
    </message>
    <message>
        <source>Green %1</source>
        <translation>Grün %1</translation>
    </message>
    <message>
        <source>Blue %1</source>
        <translation>Blau %1</translation>
    </message>
    <message>
        <source>Red hex %1</source>
        <translation>Rot hexadezimal %1</translation>
    </message>
    <message>
        <source>Green hex %1</source>
        <translation>Grün hexadezimal %1</translation>
    </message>
    <message>
        <source>Blue hex %1</source>
        <translation>Blau hexadezimal %1</translation>
    </message>
    <message>
        <source>Red in the colour text %1</source>
        <translation>Rot in der Farbangabe %1</translation>
    </message>
    <message>
        <source>Green in the colour text %1</source>
        <translation>Grün in der Farbangabe %1</translation>
    </message>
    <message>
        <source>Blue in the colour text %1</source>
        <translation>Blau in der Farbangabe %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search words</source>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>First page of results</source>
        <translation>Erste Ergebnisseite</translation>
    </message>
    <message>
        <source>Previous page of results</source>
        <translation>Vorherige Ergebnisseite</translation>
    </message>
    <message>
        <source>Next page of results</source>
        <translation>Nächste Ergebnisseite</translation>
    </message>
    <message>
        <source>Last page of results</source>
        <translation>Letzte Ergebnisseite</translation>
    </message>
    <message>
        <source>Colour plane: hue and saturation</source>
        <translation>Farbfläche: Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Hue from left to right, saturation from bottom to top; arrow keys move</source>
        <translation>Farbton von links nach rechts, Sättigung von unten nach oben; mit den Pfeiltasten verschieben</translation>
    </message>
    <message>
        <source>Value strip</source>
        <translation>Helligkeitsleiste</translation>
    </message>
    <message>
        <source>Brightness of the chosen hue and saturation; arrow keys move</source>
        <translation>Helligkeit bei gewähltem Farbton und gewählter Sättigung; mit den Pfeiltasten verschieben</translation>
    </message>
    <message>
        <source>focus ring on background</source>
        <translation>Fokusrahmen auf dem Hintergrund</translation>
    </message>
    <message>
        <source>link and focus ring side by side</source>
        <translation>Link und Fokusrahmen nebeneinander</translation>
    </message>
    <message>
        <source>Focus ring around the link</source>
        <translation>Fokusrahmen um den Link</translation>
    </message>
</context>
<context>
    <name>BoundedLineEdit</name>
    <message>
        <source>This box holds at most %1 characters; the rest was left out.</source>
        <translation>Dieses Feld fasst höchstens %1 Zeichen; der Rest wurde weggelassen.</translation>
    </message>
    <message>
        <source>The program you dragged from did not send its text within %1 seconds. Nothing was dropped.</source>
        <translation>Das Programm, aus dem Sie gezogen haben, hat seinen Text nicht innerhalb von %1 Sekunden gesendet. Es wurde nichts abgelegt.</translation>
    </message>
    <message>
        <source>The clipboard did not answer: the program that holds it did not send its text within %1 seconds. Nothing was pasted.</source>
        <translation>Die Zwischenablage antwortet nicht: Das Programm, dem sie gehört, hat seinen Text nicht innerhalb von %1 Sekunden gesendet. Es wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>CheckTable</name>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>besucht</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>browser default</source>
        <translation>Vorgabe des Browsers</translation>
    </message>
    <message>
        <source>program output</source>
        <translation>Ausgabe des Programms</translation>
    </message>
    <message>
        <source>style=&quot;&quot; on %1</source>
        <translation>style=&quot;&quot; an %1</translation>
    </message>
    <message>
        <source>%1 on BODY</source>
        <translation>%1 an BODY</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>composited over the background</source>
        <translation>über den Hintergrund gelegt</translation>
    </message>
    <message>
        <source>gamut-mapped into sRGB</source>
        <translation>in sRGB abgebildet</translation>
    </message>
    <message>
        <source>the image&apos;s fallback colour</source>
        <translation>die Ersatzfarbe des Bildes</translation>
    </message>
    <message>
        <source>not followed: %1</source>
        <translation>nicht verfolgt: %1</translation>
    </message>
    <message>
        <source>remote, not fetched: %1</source>
        <translation>entfernt, nicht abgerufen: %1</translation>
    </message>
    <message>
        <source>linked sheet read: %1</source>
        <translation>verknüpftes Stylesheet gelesen: %1</translation>
    </message>
    <message>
        <source>linked sheet not readable: %1</source>
        <translation>verknüpftes Stylesheet nicht lesbar: %1</translation>
    </message>
    <message>
        <source>one colour alone, not the colours of a page</source>
        <translation>eine einzelne Farbe, nicht die Farben einer Seite</translation>
    </message>
    <message>
        <source>a BODY tag without all five of its colours</source>
        <translation>ein BODY-Tag ohne alle fünf seiner Farben</translation>
    </message>
    <message>
        <source>no page colours: looked for a BODY tag, style rules for html, body, :root and links, and style=&quot;&quot; on html and body</source>
        <translation>keine Seitenfarben: gesucht wurden ein BODY-Tag, Stilregeln für html, body, :root und Links sowie style=&quot;&quot; an html und body</translation>
    </message>
    <message>
        <source>has transparency: %1</source>
        <translation>hat Transparenz: %1</translation>
    </message>
    <message>
        <source>not understood: %1</source>
        <translation>nicht verstanden: %1</translation>
    </message>
    <message>
        <source>light scheme</source>
        <translation>helles Schema</translation>
    </message>
    <message>
        <source>dark scheme</source>
        <translation>dunkles Schema</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>braucht %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>DURCHGEFALLEN</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>no-colours</source>
        <translation>keine Farben</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a regular file: a folder, pipe, device or socket</source>
        <translation>keine reguläre Datei: ein Ordner, eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>not read within %1 seconds</source>
        <translation>nicht innerhalb von %1 Sekunden gelesen</translation>
    </message>
</context>
<context>
    <name>ColourEntry</name>
    <message>
        <source>Screen picking is not available here</source>
        <translation>Farbaufnahme vom Bildschirm ist hier nicht möglich</translation>
    </message>
    <message>
        <source>Cancel &amp;pick</source>
        <translation>Aufnahme &amp;abbrechen</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Farbe vom Bildschirm</translation>
    </message>
</context>
<context>
    <name>ColourPicker</name>
    <message>
        <source>The page colours as an sRGB screen shows them: background, text and the three link colours, each the sRGB fallback of its Display P3 colour</source>
        <translation>Die Seitenfarben, wie ein sRGB-Bildschirm sie zeigt: Hintergrund, Text und die drei Linkfarben, jede die sRGB-Ersatzfarbe ihrer Display-P3-Farbe</translation>
    </message>
    <message>
        <source>Shown as a browser shows them on an sRGB screen: the sRGB fallbacks of the Display P3 colours</source>
        <translation>So gezeigt, wie ein Browser sie auf einem sRGB-Bildschirm zeigt: die sRGB-Ersatzfarben der Display-P3-Farben</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Red channel of the colour, 0 to 255</source>
        <translation>Rotanteil der Farbe, 0 bis 255</translation>
    </message>
    <message>
        <source>Red channel in decimal</source>
        <translation>Rotanteil dezimal</translation>
    </message>
    <message>
        <source>Red channel in hexadecimal</source>
        <translation>Rotanteil hexadezimal</translation>
    </message>
    <message>
        <source>Red part of the colour text</source>
        <translation>Rotanteil der Farbangabe</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Green channel of the colour, 0 to 255</source>
        <translation>Grünanteil der Farbe, 0 bis 255</translation>
    </message>
    <message>
        <source>Green channel in decimal</source>
        <translation>Grünanteil dezimal</translation>
    </message>
    <message>
        <source>Green channel in hexadecimal</source>
        <translation>Grünanteil hexadezimal</translation>
    </message>
    <message>
        <source>Green part of the colour text</source>
        <translation>Grünanteil der Farbangabe</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue channel of the colour, 0 to 255</source>
        <translation>Blauanteil der Farbe, 0 bis 255</translation>
    </message>
    <message>
        <source>Blue channel in decimal</source>
        <translation>Blauanteil dezimal</translation>
    </message>
    <message>
        <source>Blue channel in hexadecimal</source>
        <translation>Blauanteil hexadezimal</translation>
    </message>
    <message>
        <source>Blue part of the colour text</source>
        <translation>Blauanteil der Farbangabe</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>RGB-Werte</translation>
    </message>
    <message>
        <source>The slider values in hexadecimal and decimal</source>
        <translation>Die Werte der Schieberegler, hexadezimal und dezimal</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Dez:</translation>
    </message>
    <message>
        <source>Select attributes</source>
        <translation>Attribut wählen</translation>
    </message>
    <message>
        <source>Which of the five page colours the sliders set</source>
        <translation>Welche der fünf Seitenfarben die Schieberegler einstellen</translation>
    </message>
    <message>
        <source>Background </source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The page colours: background, text and the three link colours</source>
        <translation>Die Seitenfarben: Hintergrund, Text und die drei Linkfarben</translation>
    </message>
    <message>
        <source>Color of HTML Links</source>
        <translation>Farbe der HTML-Links</translation>
    </message>
    <message>
        <source>This will be the color of the text throughout your web page document.</source>
        <translation>In dieser Farbe erscheint der Text auf Ihrer ganzen Webseite.</translation>
    </message>
    <message>
        <source>Color of Visited Links</source>
        <translation>Farbe besuchter Links</translation>
    </message>
    <message>
        <source>Color of Active Links</source>
        <translation>Farbe aktiver Links</translation>
    </message>
    <message>
        <source>The BODY tag, ready to copy</source>
        <translation>Das BODY-Tag, bereit zum Kopieren</translation>
    </message>
    <message>
        <source>&amp;Lightness</source>
        <translation>He&amp;lligkeit</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>OKLCH lightness of the colour, 0 to 100 %</source>
        <translation>OKLCH-Helligkeit der Farbe, 0 bis 100 %</translation>
    </message>
    <message>
        <source>Lightness in percent</source>
        <translation>Helligkeit in Prozent</translation>
    </message>
    <message>
        <source>Chr&amp;oma</source>
        <translation>&amp;Chroma</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>OKLCH chroma of the colour, 0 to 0.37</source>
        <translation>OKLCH-Chroma der Farbe, 0 bis 0,37</translation>
    </message>
    <message>
        <source>H&amp;ue</source>
        <translation>Farb&amp;ton</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>OKLCH hue of the colour, 0 to 360 degrees</source>
        <translation>OKLCH-Farbton der Farbe, 0 bis 360 Grad</translation>
    </message>
    <message>
        <source>Hue in degrees</source>
        <translation>Farbton in Grad</translation>
    </message>
    <message>
        <source>OKLCH Values</source>
        <translation>OKLCH-Werte</translation>
    </message>
    <message>
        <source>The colour&apos;s OKLCH lightness, chroma and hue</source>
        <translation>Helligkeit, Chroma und Farbton der Farbe in OKLCH</translation>
    </message>
</context>
<context>
    <name>ContrastWindow</name>
    <message>
        <source>Each ratio is the lower of the Display P3 colours&apos; and their sRGB fallbacks&apos;: a pass holds on every screen</source>
        <translation>Jedes Verhältnis ist das niedrigere der Display-P3-Farben und ihrer sRGB-Ersatzfarben: Ein Bestehen gilt auf jedem Bildschirm</translation>
    </message>
    <message>
        <source>Contrast check</source>
        <translation>Kontrastprüfung</translation>
    </message>
    <message>
        <source>Text on background</source>
        <translation>Text auf Hintergrund</translation>
    </message>
    <message>
        <source>Link on background</source>
        <translation>Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Visited link on background</source>
        <translation>Besuchter Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Active link on background</source>
        <translation>Aktiver Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Link against text</source>
        <translation>Link gegen Text</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>AA (%1)</source>
        <translation>AA (%1)</translation>
    </message>
    <message>
        <source>AA large (%1)</source>
        <translation>AA groß (%1)</translation>
    </message>
    <message>
        <source>AAA (%1)</source>
        <translation>AAA (%1)</translation>
    </message>
    <message>
        <source>Apart from text (%1)</source>
        <translation>Abstand zum Text (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Aa</source>
        <translation>Aa</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Erfüllt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht erfüllt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Nudge to pass</source>
        <translation>&amp;Anpassen, bis erfüllt</translation>
    </message>
    <message>
        <source>Moves the chosen colour along lightness to the nearest colour that passes AA</source>
        <translation>Verschiebt die gewählte Farbe in der Helligkeit zur nächsten Farbe, die AA erfüllt</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Choose the text or a link colour to nudge: the background is what they are judged on.</source>
        <translation>Wählen Sie zum Anpassen die Text- oder eine Linkfarbe: Am Hintergrund werden sie gemessen.</translation>
    </message>
    <message>
        <source>%1 already passes AA on this background (%2).</source>
        <translation>%1 erfüllt AA auf diesem Hintergrund bereits (%2).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA (%2).</source>
        <translation>Auf %1 verschoben, die nächste Farbe dieses Farbtons, die AA erfüllt (%2).</translation>
    </message>
    <message>
        <source>No colour of this hue passes AA on this background; change the background instead.</source>
        <translation>Keine Farbe dieses Farbtons erfüllt AA auf diesem Hintergrund; ändern Sie stattdessen den Hintergrund.</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA (%2) and stays apart from the text (%3).</source>
        <translation>Auf %1 verschoben, die nächste Farbe dieses Farbtons, die AA erfüllt (%2) und sich vom Text abhebt (%3).</translation>
    </message>
    <message>
        <source>It is only %1 from the text, below the %2 that links need to stand out without an underline, and no colour of its hue gives both: change the text colour, or underline the links.</source>
        <translation>Der Abstand zum Text beträgt nur %1, weniger als die %2, die Links ohne Unterstreichung zum Hervorheben brauchen, und keine Farbe dieses Farbtons erreicht beides: Ändern Sie die Textfarbe oder unterstreichen Sie die Links.</translation>
    </message>
    <message>
        <source>Seen with protanopia: lowest on background %1, link against text %2</source>
        <translation>Bei Protanopie: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: lowest on background %1, link against text %2</source>
        <translation>Bei Deuteranopie: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with tritanopia: lowest on background %1, link against text %2</source>
        <translation>Bei Tritanopie: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: lowest on background %1, link against text %2</source>
        <translation>Bei Achromatopsie: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>The lowest contrast of the colours as the chosen deficiency shows them</source>
        <translation>Der niedrigste Kontrast der Farben, so wie die gewählte Sehschwäche sie zeigt</translation>
    </message>
    <message>
        <source>Focus ring on background</source>
        <translation>Fokusrahmen auf Hintergrund</translation>
    </message>
    <message>
        <source>Focus ring against link</source>
        <translation>Fokusrahmen gegen Link</translation>
    </message>
    <message>
        <source>Focus ring (%1)</source>
        <translation>Fokusrahmen (%1)</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Seen with protanomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Bei Protanomalie zu %3 %: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with deuteranomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Bei Deuteranomalie zu %3 %: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with tritanomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Bei Tritanomalie zu %3 %: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>Seen with achromatomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Bei Achromatomalie zu %3 %: niedrigster Wert auf Hintergrund %1, Link gegen Text %2</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>normales Sehen</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>protanomaly</source>
        <translation>Protanomalie</translation>
    </message>
    <message>
        <source>deuteranomaly</source>
        <translation>Deuteranomalie</translation>
    </message>
    <message>
        <source>tritanomaly</source>
        <translation>Tritanomalie</translation>
    </message>
    <message>
        <source>achromatomaly</source>
        <translation>Achromatomalie</translation>
    </message>
    <message>
        <source>as seen with %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>%1 as seen with %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>%1 already passes AA on this background for every vision checked (at worst %2, %3).</source>
        <translation>%1 erfüllt AA auf diesem Hintergrund bereits für jede geprüfte Sehweise (schlechtester Wert %2, %3).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA for every vision checked (at worst %2, %3).</source>
        <translation>Verschoben auf %1, die nächste Farbe dieses Farbtons, die AA für jede geprüfte Sehweise erfüllt (schlechtester Wert %2, %3).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA for every vision checked (at worst %2, %3) and stays apart from the text (at worst %4, %5).</source>
        <translation>Verschoben auf %1, die nächste Farbe dieses Farbtons, die AA für jede geprüfte Sehweise erfüllt (schlechtester Wert %2, %3) und sich vom Text abhebt (schlechtester Wert %4, %5).</translation>
    </message>
    <message>
        <source>No colour of this hue passes AA for every vision checked: at best %1, as seen with %2. Change the background instead.</source>
        <translation>Keine Farbe dieses Farbtons erfüllt AA für jede geprüfte Sehweise: bestenfalls %1, bei %2. Ändern Sie stattdessen den Hintergrund.</translation>
    </message>
    <message>
        <source>As seen with %2 it is only %1 from the text, below the %3 that links need to stand out without an underline, and no colour of its hue gives both: change the text colour, or underline the links.</source>
        <translation>Bei %2 beträgt der Abstand zum Text nur %1, weniger als die %3, die Links ohne Unterstreichung zum Hervorheben brauchen, und keine Farbe dieses Farbtons erreicht beides: Ändern Sie die Textfarbe oder unterstreichen Sie die Links.</translation>
    </message>
</context>
<context>
    <name>CopyToClipboard</name>
    <message>
        <source>Not copied: the desktop kept the clipboard for the program that copied last. Click this window, then copy again.</source>
        <translation>Nicht kopiert: Die Arbeitsumgebung hat die Zwischenablage dem Programm gelassen, das zuletzt kopiert hat. Klicken Sie in dieses Fenster und kopieren Sie erneut.</translation>
    </message>
</context>
<context>
    <name>DescriptionWindow</name>
    <message>
        <source>Meta description</source>
        <translation>Meta-Beschreibung</translation>
    </message>
    <message>
        <source>Enter a description of your web site, that you would like search engines to read</source>
        <translation>Geben Sie eine Beschreibung Ihrer Website ein, die Suchmaschinen lesen sollen</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 Zeichen</translation>
    </message>
    <message>
        <source>%1 characters: search engines show about %2</source>
        <translation>%1 Zeichen: Suchmaschinen zeigen etwa %2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The META description tag, ready to copy</source>
        <translation>Das META-Tag „description“, bereit zum Kopieren</translation>
    </message>
    <message>
        <source>Length of the description</source>
        <translation>Länge der Beschreibung</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>HTML Pallux Help</source>
        <translation>HTML-Pallux-Hilfe</translation>
    </message>
    <message>
        <source>HTML Style Guide</source>
        <translation>HTML-Stilrichtlinien</translation>
    </message>
    <message>
        <source>It is not a help document of this program.</source>
        <translation>Es ist kein Hilfedokument dieses Programms.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.

It was looked for as:
%2

%3</source>
        <translation>Das Hilfedokument „%1“ konnte nicht geöffnet werden.

Gesucht wurde:
%2

%3</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; has no topic number %2.</source>
        <translation>Das Hilfedokument „%1“ hat kein Thema mit der Nummer %2.</translation>
    </message>
</context>
<context>
    <name>HelpContents</name>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>HelpFileCheck</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Die Datei kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>It is not a regular file: a folder, device, pipe or socket is in its place.</source>
        <translation>Es ist keine normale Datei: An ihrer Stelle steht ein Ordner, ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>The file is damaged: it is not a help document that can be read.</source>
        <translation>Die Datei ist beschädigt: Sie ist kein lesbares Hilfedokument.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>It holds no documentation.</source>
        <translation>Es enthält keine Dokumentation.</translation>
    </message>
    <message>
        <source>Its pages could not be read from:
%1

%2</source>
        <translation>Seine Seiten konnten nicht gelesen werden aus:
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Suchwort eingeben</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>Search is not available: its index could not be read from:
%1

%2</source>
        <translation>Die Suche ist nicht verfügbar: Ihr Index konnte nicht gelesen werden aus:
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
</context>
<context>
    <name>KeywordsWindow</name>
    <message>
        <source>Meta Keywords</source>
        <translation>Meta-Keywords</translation>
    </message>
    <message>
        <source>Enter Key words that you want search engines to detect on your page.</source>
        <translation>Geben Sie Schlüsselwörter ein, die Suchmaschinen auf Ihrer Seite finden sollen.</translation>
    </message>
    <message>
        <source>Keyword %1</source>
        <translation>Schlüsselwort %1</translation>
    </message>
    <message>
        <source>The META keywords tag, ready to copy</source>
        <translation>Das META-Tag „keywords“, bereit zum Kopieren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wide &amp;gamut (Display P3)</source>
        <translation>&amp;Weiter Farbumfang (Display P3)</translation>
    </message>
    <message>
        <source>Wide gamut: OKLCH sliders reach Display P3; the preview shows the sRGB fallbacks, and the contrast check judges both</source>
        <translation>Weiter Farbumfang: Die OKLCH-Schieberegler reichen bis Display P3; die Vorschau zeigt die sRGB-Ersatzfarben, und die Kontrastprüfung beurteilt beide</translation>
    </message>
    <message>
        <source>Wide gamut off: every colour in sRGB</source>
        <translation>Weiter Farbumfang aus: jede Farbe in sRGB</translation>
    </message>
    <message>
        <source>HTML Pallux</source>
        <translation>HTML Pallux</translation>
    </message>
    <message>
        <source>About HTML Pallux</source>
        <translation>Über HTML Pallux</translation>
    </message>
    <message>
        <source>HTML Pallux V.1.0

Composes BODY colours, META tags and ready-made snippets of HTML
and puts them on the clipboard, ready to paste into your page.</source>
        <translation>HTML Pallux V.1.0

Erstellt BODY-Farben, META-Tags und fertige HTML-Bausteine
und legt sie in die Zwischenablage, bereit zum Einfügen in Ihre Seite.</translation>
    </message>
    <message>
        <source>Paste colours</source>
        <translation>Farben einfügen</translation>
    </message>
    <message>
        <source>The clipboard did not answer: the program that holds it did not send its text within %1 seconds. Nothing was changed; copy the text again and paste once more.</source>
        <translation>Die Zwischenablage antwortet nicht: Das Programm, dem sie gehört, hat seinen Text nicht innerhalb von %1 Sekunden gesendet. Es wurde nichts geändert; kopieren Sie den Text erneut und fügen Sie ihn noch einmal ein.</translation>
    </message>
    <message>
        <source>The clipboard holds only some of the five page colours.

Found: %1.
Missing: %2.

Nothing was changed.</source>
        <translation>Die Zwischenablage enthält nur einige der fünf Seitenfarben.

Gefunden: %1.
Es fehlen: %2.

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The clipboard holds only some of the five page colours.

Found: %1.
Missing: %2.
Not understood: “%3”.

Nothing was changed.</source>
        <translation>Die Zwischenablage enthält nur einige der fünf Seitenfarben.

Gefunden: %1.
Es fehlen: %2.
Nicht verstanden: „%3“.

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The colour “%1” has transparency, and page colours are opaque: give it without alpha (or with alpha 1). Nothing was changed.</source>
        <translation>Die Farbe „%1“ ist transparent, Seitenfarben sind aber deckend: Geben Sie sie ohne Alpha (oder mit Alpha 1) an. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The colour lies outside sRGB, the colours every screen shows, and was brought into sRGB as %1, keeping its lightness and hue.</source>
        <translation>Die Farbe liegt außerhalb von sRGB, den Farben, die jeder Bildschirm zeigt, und wurde als %1 nach sRGB geholt, mit gleicher Helligkeit und gleichem Farbton.</translation>
    </message>
    <message>
        <source>Some of the colours lie outside sRGB, the colours every screen shows, and were brought into sRGB, keeping their lightness and hue.</source>
        <translation>Einige der Farben liegen außerhalb von sRGB, den Farben, die jeder Bildschirm zeigt, und wurden nach sRGB geholt, mit gleicher Helligkeit und gleichem Farbton.</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation>besuchter Link</translation>
    </message>
    <message>
        <source>active link</source>
        <translation>aktiver Link</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 kopiert</translation>
    </message>
    <message numerus="yes">
        <source>%1 copied (%n characters)</source>
        <translation>
            <numerusform>%1 kopiert (%n Zeichen)</numerusform>
            <numerusform>%1 kopiert (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 copied</source>
        <translation>%1 %2 kopiert</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>BODY tag</source>
        <translation>BODY-Tag</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Meta Key</source>
        <translation>&amp;Meta-Keys</translation>
    </message>
    <message>
        <source>M&amp;eta Con</source>
        <translation>Meta-&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>button</comment>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Beende&amp;n</translation>
    </message>
    <message>
        <source>&amp;Meta Keywords</source>
        <translation>&amp;Meta-Keywords</translation>
    </message>
    <message>
        <source>M&amp;eta Contents</source>
        <translation>Meta-&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Copy minimal HTML code</source>
        <translation>Minimalen HTML-Code &amp;kopieren</translation>
    </message>
    <message>
        <source>Minimal HTML page</source>
        <translation>Minimale HTML-Seite</translation>
    </message>
    <message>
        <source>Copy colours as CS&amp;S</source>
        <translation>Farben als CS&amp;S kopieren</translation>
    </message>
    <message>
        <source>CSS colour rules</source>
        <translation>CSS-Farbregeln</translation>
    </message>
    <message>
        <source>Copy HTML&amp;5 page</source>
        <translation>HTML&amp;5-Seite kopieren</translation>
    </message>
    <message>
        <source>HTML5 page</source>
        <translation>HTML5-Seite</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation>&amp;Normales Sehen</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopie</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deuteranopie</translation>
    </message>
    <message>
        <source>&amp;Tritanopia</source>
        <translation>&amp;Tritanopie</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>&amp;Achromatopsie</translation>
    </message>
    <message>
        <source>Colour %1 picked</source>
        <translation>Farbe %1 aufgenommen</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Farbe vom Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Link</translation>
    </message>
    <message>
        <source>&amp;VLink</source>
        <translation>Bes&amp;uchter Link</translation>
    </message>
    <message>
        <source>&amp;ALink</source>
        <translation>&amp;Aktiver Link</translation>
    </message>
    <message>
        <source>&amp;Contrast check...</source>
        <translation>&amp;Kontrastprüfung...</translation>
    </message>
    <message>
        <source>&amp;Paste colours</source>
        <translation>Farben &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Enter colour...</source>
        <translation>Farbe ein&amp;geben...</translation>
    </message>
    <message>
        <source>Pick from &amp;screen</source>
        <translation>Vom &amp;Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Copy colour as &amp;hex</source>
        <translation>Farbe als He&amp;x kopieren</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Recent colour sets</source>
        <translation>&amp;Zuletzt verwendete Farbsätze</translation>
    </message>
    <message>
        <source>Show contrast ba&amp;nds</source>
        <translation>Kontrastbä&amp;nder anzeigen</translation>
    </message>
    <message>
        <source>Preview as seen &amp;with</source>
        <translation>Vorschau mit Seh&amp;schwäche</translation>
    </message>
    <message>
        <source>Copy colour as O&amp;KLCH</source>
        <translation>Farbe als OKL&amp;CH kopieren</translation>
    </message>
    <message>
        <source>Align &amp;left</source>
        <translation>&amp;Linksbündig</translation>
    </message>
    <message>
        <source>Left-aligned picture</source>
        <translation>Linksbündiges Bild</translation>
    </message>
    <message>
        <source>Align &amp;right</source>
        <translation>&amp;Rechtsbündig</translation>
    </message>
    <message>
        <source>Right-aligned picture</source>
        <translation>Rechtsbündiges Bild</translation>
    </message>
    <message>
        <source>Align &amp;centered</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>Centred picture</source>
        <translation>Zentriertes Bild</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>Picture linked to a &amp;page</source>
        <translation>Bild mit Link auf eine &amp;Seite</translation>
    </message>
    <message>
        <source>Picture linked to a page</source>
        <translation>Bild mit Link auf eine Seite</translation>
    </message>
    <message>
        <source>Picture linked to a &amp;file</source>
        <translation>Bild mit Link auf eine &amp;Datei</translation>
    </message>
    <message>
        <source>Picture linked to a file</source>
        <translation>Bild mit Link auf eine Datei</translation>
    </message>
    <message>
        <source>&amp;Text linked to a page</source>
        <translation>&amp;Text mit Link auf eine Seite</translation>
    </message>
    <message>
        <source>Text linked to a page</source>
        <translation>Text mit Link auf eine Seite</translation>
    </message>
    <message>
        <source>Text lin&amp;ked to a file</source>
        <translation>Text mit Link auf eine Dat&amp;ei</translation>
    </message>
    <message>
        <source>Text linked to a file</source>
        <translation>Text mit Link auf eine Datei</translation>
    </message>
    <message>
        <source>&amp;Mail link</source>
        <translation>&amp;Mail-Link</translation>
    </message>
    <message>
        <source>Mail link</source>
        <translation>Mail-Link</translation>
    </message>
    <message>
        <source>&amp;Web page update notifier</source>
        <translation>&amp;Web-Update-Benachrichtigung</translation>
    </message>
    <message>
        <source>Web page update notifier</source>
        <translation>Web-Update-Benachrichtigung</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>&amp;Alta Vista</source>
        <translation>&amp;Alta Vista</translation>
    </message>
    <message>
        <source>Alta Vista search box</source>
        <translation>Alta-Vista-Suchfeld</translation>
    </message>
    <message>
        <source>&amp;Lycos</source>
        <translation>&amp;Lycos</translation>
    </message>
    <message>
        <source>Lycos search box</source>
        <translation>Lycos-Suchfeld</translation>
    </message>
    <message>
        <source>&amp;Yahoo</source>
        <translation>&amp;Yahoo</translation>
    </message>
    <message>
        <source>Yahoo search box</source>
        <translation>Yahoo-Suchfeld</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for help on...</source>
        <translation>Hilfe &amp;suchen zu...</translation>
    </message>
    <message>
        <source>Obtaining &amp;Technical Support</source>
        <translation>&amp;Technischen Support erhalten</translation>
    </message>
    <message>
        <source>&amp;HTML Style Guide</source>
        <translation>&amp;HTML-Stilrichtlinien</translation>
    </message>
    <message>
        <source>&amp;About HTML Pallux</source>
        <translation>&amp;Über HTML Pallux</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Attributes</source>
        <translation>&amp;Attribute</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Search engines</source>
        <translation>&amp;Suchmaschinen</translation>
    </message>
    <message>
        <source>Contrast bands shown on the sliders</source>
        <translation>Kontrastbänder auf den Schiebereglern angezeigt</translation>
    </message>
    <message>
        <source>Contrast bands hidden</source>
        <translation>Kontrastbänder ausgeblendet</translation>
    </message>
    <message>
        <source>Sliders in &amp;OKLCH</source>
        <translation>Schieberegler in &amp;OKLCH</translation>
    </message>
    <message>
        <source>focus ring</source>
        <translation>Fokusrahmen</translation>
    </message>
    <message>
        <source>Copy colours as CSS for &amp;both schemes</source>
        <translation>Farben als CSS für &amp;beide Schemata kopieren</translation>
    </message>
    <message>
        <source>CSS for both schemes</source>
        <translation>CSS für beide Schemata</translation>
    </message>
    <message>
        <source>Copy colours as design &amp;tokens</source>
        <translation>Farben als Design-&amp;Tokens kopieren</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Design-Tokens</translation>
    </message>
    <message>
        <source>Copy colours as Tail&amp;wind theme</source>
        <translation>Farben als Tail&amp;wind-Theme kopieren</translation>
    </message>
    <message>
        <source>Tailwind theme</source>
        <translation>Tailwind-Theme</translation>
    </message>
    <message>
        <source>%1 – dark scheme</source>
        <translation>%1 – dunkles Schema</translation>
    </message>
    <message>
        <source>Dark scheme shown; the BODY tag keeps the light colours</source>
        <translation>Dunkles Schema angezeigt; das BODY-Tag behält die hellen Farben</translation>
    </message>
    <message>
        <source>Light scheme shown</source>
        <translation>Helles Schema angezeigt</translation>
    </message>
    <message>
        <source>Dark scheme made from the light one; every pair passes</source>
        <translation>Dunkles Schema aus dem hellen erzeugt; jedes Paar besteht</translation>
    </message>
    <message>
        <source>Dark scheme made from the light one; these do not pass: %1</source>
        <translation>Dunkles Schema aus dem hellen erzeugt; diese bestehen nicht: %1</translation>
    </message>
    <message>
        <source>Sliders in OKLCH: lightness, chroma and hue</source>
        <translation>Schieberegler in OKLCH: Helligkeit, Chroma und Farbton</translation>
    </message>
    <message>
        <source>Sliders in RGB: red, green and blue</source>
        <translation>Schieberegler in RGB: Rot, Grün und Blau</translation>
    </message>
    <message>
        <source>Colour for %1: %2</source>
        <translation>Farbe für %1: %2</translation>
    </message>
    <message>
        <source>Make dark from light</source>
        <translation>Dunkles aus hellem Schema erzeugen</translation>
    </message>
    <message>
        <source>The dark scheme was made, but no colour of the hue can make these pass:

%1

Change those colours by hand, or the light ones they come from.</source>
        <translation>Das dunkle Schema wurde erzeugt, aber keine Farbe dieses Farbtons bringt diese Paare zum Bestehen:

%1

Ändern Sie diese Farben von Hand oder die hellen, aus denen sie stammen.</translation>
    </message>
    <message>
        <source>%1 against %2: %3 of %4</source>
        <translation>%1 gegen %2: %3 von %4</translation>
    </message>
    <message>
        <source>%1 too close to %2 to tell them apart</source>
        <translation>%1 zu nah an %2, um sie zu unterscheiden</translation>
    </message>
    <message>
        <source>Light scheme: no focus ring colour is 3:1 from both the background and the link; at best %1</source>
        <translation>Helles Schema: keine Farbe des Fokusrahmens hat 3:1 gegen Hintergrund und Link; bestenfalls %1</translation>
    </message>
    <message>
        <source>Dark scheme: no focus ring colour is 3:1 from both the background and the link; at best %1</source>
        <translation>Dunkles Schema: keine Farbe des Fokusrahmens hat 3:1 gegen Hintergrund und Link; bestenfalls %1</translation>
    </message>
    <message>
        <source>&amp;Dark scheme</source>
        <translation>&amp;Dunkles Schema</translation>
    </message>
    <message>
        <source>Make dark &amp;from light</source>
        <translation>Dunkles aus hellem e&amp;rzeugen</translation>
    </message>
    <message>
        <source>Check page or style sheet</source>
        <translation>Seite oder Stylesheet prüfen</translation>
    </message>
    <message>
        <source>Check &amp;page or style sheet...</source>
        <translation>Seite oder Stylesheet &amp;prüfen...</translation>
    </message>
    <message>
        <source>Partial colour-vision deficiencies seen at %1 %</source>
        <translation>Partielle Farbsehschwächen zu %1 % gesehen</translation>
    </message>
    <message>
        <source>Contrast checked for normal vision and every colour-vision type</source>
        <translation>Kontrast geprüft für normales Sehen und jede Art von Farbsehschwäche</translation>
    </message>
    <message>
        <source>Contrast checked for normal vision and the preview&apos;s vision</source>
        <translation>Kontrast geprüft für normales Sehen und die Sehweise der Vorschau</translation>
    </message>
    <message>
        <source>&amp;10 %</source>
        <translation>&amp;10 %</translation>
    </message>
    <message>
        <source>&amp;20 %</source>
        <translation>&amp;20 %</translation>
    </message>
    <message>
        <source>&amp;30 %</source>
        <translation>&amp;30 %</translation>
    </message>
    <message>
        <source>&amp;40 %</source>
        <translation>&amp;40 %</translation>
    </message>
    <message>
        <source>&amp;50 %</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;60 %</source>
        <translation>&amp;60 %</translation>
    </message>
    <message>
        <source>&amp;70 %</source>
        <translation>&amp;70 %</translation>
    </message>
    <message>
        <source>&amp;80 %</source>
        <translation>&amp;80 %</translation>
    </message>
    <message>
        <source>&amp;90 %</source>
        <translation>&amp;90 %</translation>
    </message>
    <message>
        <source>10&amp;0 %</source>
        <translation>10&amp;0 %</translation>
    </message>
    <message>
        <source>P&amp;rotanomaly</source>
        <translation>P&amp;rotanomalie</translation>
    </message>
    <message>
        <source>D&amp;euteranomaly</source>
        <translation>D&amp;euteranomalie</translation>
    </message>
    <message>
        <source>Tr&amp;itanomaly</source>
        <translation>Tr&amp;itanomalie</translation>
    </message>
    <message>
        <source>A&amp;chromatomaly</source>
        <translation>A&amp;chromatomalie</translation>
    </message>
    <message>
        <source>&amp;Severity</source>
        <translation>&amp;Schweregrad</translation>
    </message>
    <message>
        <source>Contrast for e&amp;very type</source>
        <translation>Kontrast für &amp;jede Art</translation>
    </message>
    <message>
        <source>%1, as seen with %2</source>
        <translation>%1, bei %2</translation>
    </message>
</context>
<context>
    <name>MetaWindow</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message numerus="yes">
        <source>%1 tag copied (%n characters)</source>
        <translation>
            <numerusform>%1-Tag kopiert (%n Zeichen)</numerusform>
            <numerusform>%1-Tag kopiert (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste this code into your HTML doc, between the title and body tags.</source>
        <translation>Diesen Code im HTML-Dokument zwischen TITLE- und BODY-Tag einfügen.</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>“%1” was not read: %2 Nothing was changed.</source>
        <translation>„%1“ wurde nicht gelesen: %2 Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>it is not a regular file: a folder, device, pipe or socket is in its place.</source>
        <translation>Es ist keine gewöhnliche Datei: An ihrer Stelle steht ein Ordner, ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any page needs.</source>
        <translation>Sie ist größer als %1 MB, mehr als jede Seite braucht.</translation>
    </message>
    <message>
        <source>it was not read to its end within %1 seconds.</source>
        <translation>Sie wurde nicht innerhalb von %1 Sekunden zu Ende gelesen.</translation>
    </message>
    <message>
        <source>Pages and style sheets (*.html *.htm *.css);;All files (*)</source>
        <translation>Seiten und Stylesheets (*.html *.htm *.css);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <source>Colours taken:</source>
        <translation>Übernommene Farben:</translation>
    </message>
    <message>
        <source>Light scheme</source>
        <translation>Helles Schema</translation>
    </message>
    <message>
        <source>Dark scheme, from %1</source>
        <translation>Dunkles Schema, aus %1</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Focus ring</source>
        <translation>Fokusrahmen</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>browser default</source>
        <translation>Vorgabe des Browsers</translation>
    </message>
    <message>
        <source>as the program wrote it</source>
        <translation>wie das Programm es geschrieben hat</translation>
    </message>
    <message>
        <source>from %1 (line %2)</source>
        <translation>aus %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>from %1 (line %2 of %3)</source>
        <translation>aus %1 (Zeile %2 von %3)</translation>
    </message>
    <message>
        <source>from style=&quot;&quot; on %1</source>
        <translation>aus style=&quot;&quot; an %1</translation>
    </message>
    <message>
        <source>from the BODY tag&apos;s %1</source>
        <translation>aus %1 des BODY-Tags</translation>
    </message>
    <message>
        <source>%1: not set by the text; %2 was chosen to stand out on this scheme</source>
        <translation>%1: vom Text nicht gesetzt; %2 wurde gewählt, damit er sich in diesem Schema abhebt</translation>
    </message>
    <message>
        <source>it has transparency and was painted over the background</source>
        <translation>sie ist transparent und wurde über den Hintergrund gemalt</translation>
    </message>
    <message>
        <source>it lies outside sRGB and was brought into it</source>
        <translation>sie liegt außerhalb von sRGB und wurde hineingeholt</translation>
    </message>
    <message>
        <source>the background is an image or gradient; its fallback colour was taken</source>
        <translation>der Hintergrund ist ein Bild oder Verlauf; seine Ersatzfarbe wurde übernommen</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not followed: %1. Only local sheets linked from a file are read.</source>
        <translation>Nicht verfolgt: %1. Nur lokale Stylesheets, die eine Datei verlinkt, werden gelesen.</translation>
    </message>
    <message>
        <source>Not fetched: %1. Nothing is ever fetched from the network.</source>
        <translation>Nicht abgerufen: %1. Aus dem Netz wird nie etwas abgerufen.</translation>
    </message>
    <message>
        <source>Linked sheet read: %1.</source>
        <translation>Verlinktes Stylesheet gelesen: %1.</translation>
    </message>
    <message>
        <source>Linked sheet not read: %1 (missing, too large, or not a regular file).</source>
        <translation>Verlinktes Stylesheet nicht gelesen: %1 (fehlt, zu groß oder keine gewöhnliche Datei).</translation>
    </message>
    <message>
        <source>Looked for: a colour; a BODY tag with its colours; in style sheets and &lt;style&gt; elements, the background and colour of html, :root and body, and the colours of a, a:link, a:visited, a:active and a:focus-visible; style=&quot;&quot; on html and body.</source>
        <translation>Gesucht wurde: eine Farbe; ein BODY-Tag mit seinen Farben; in Stylesheets und &lt;style&gt;-Elementen Hintergrund und Farbe von html, :root und body sowie die Farben von a, a:link, a:visited, a:active und a:focus-visible; style=&quot;&quot; an html und body.</translation>
    </message>
    <message>
        <source>Not understood: “%1”.</source>
        <translation>Nicht verstanden: „%1“.</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, BODY tag or page colours.</source>
        <translation>Die Zwischenablage enthält keine Farbe, kein BODY-Tag und keine Seitenfarben.</translation>
    </message>
    <message>
        <source>The file holds no BODY tag or page colours.</source>
        <translation>Die Datei enthält kein BODY-Tag und keine Seitenfarben.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Val:</source>
        <translation>Hell&amp;igkeit:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Benutzer&amp;definierte Farben</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Farbe vom Bildschirm wählen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RecentColourSets</name>
    <message>
        <source>Background %1, text %2, link %3, visited link %4, active link %5</source>
        <translation>Hintergrund %1, Text %2, Link %3, besuchter Link %4, aktiver Link %5</translation>
    </message>
</context>
<context>
    <name>ScreenColourPick</name>
    <message>
        <source>Pick cancelled: nothing was changed.</source>
        <translation>Aufnahme abgebrochen: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The desktop sent no usable colour. Nothing was changed.</source>
        <translation>Die Arbeitsumgebung hat keine brauchbare Farbe gesendet. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The desktop did not answer within a minute, so the pick was given up. Nothing was changed.</source>
        <translation>Die Arbeitsumgebung hat nicht innerhalb einer Minute geantwortet, daher wurde die Aufnahme abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and it offers no colour picker of its own.</source>
        <translation>Farbaufnahme vom Bildschirm ist hier nicht möglich: Diese Arbeitsumgebung lässt kein Programm den Bildschirm lesen und bietet keine eigene Farbauswahl an.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and there is no session bus to reach its colour picker on.</source>
        <translation>Farbaufnahme vom Bildschirm ist hier nicht möglich: Diese Arbeitsumgebung lässt kein Programm den Bildschirm lesen, und es gibt keinen Sitzungsbus, über den ihre Farbauswahl erreichbar wäre.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and the session bus that would reach its colour picker was set aside at start-up (%1).</source>
        <translation>Farbaufnahme vom Bildschirm ist hier nicht möglich: Diese Arbeitsumgebung lässt kein Programm den Bildschirm lesen, und der Sitzungsbus, über den ihre Farbauswahl erreichbar wäre, wurde beim Start übergangen (%1).</translation>
    </message>
</context>
<context>
    <name>SettingsNotKeptMessage</name>
    <message>
        <source>Settings not kept</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Could not save %1 in the file
%2

%3

The colours and every copy work as before, but %1 are kept only until the program ends.</source>
        <translation>Konnte %1 nicht in der Datei speichern:
%2

%3

Die Farben und jedes Kopieren funktionieren wie bisher, aber %1 bleiben nur bis zum Programmende erhalten.</translation>
    </message>
    <message>
        <source>There is no configuration folder to keep settings in: neither HOME nor XDG_CONFIG_HOME is set, so nothing is written to disk.

The colours and every copy work as before, but the recent colour sets and the remembered switches are kept only until the program ends.</source>
        <translation>Es gibt keinen Konfigurationsordner für die Einstellungen: Weder HOME noch XDG_CONFIG_HOME ist gesetzt, daher wird nichts auf die Festplatte geschrieben.

Die Farben und jedes Kopieren funktionieren wie bisher, aber die zuletzt verwendeten Farbsätze und die gemerkten Schalter bleiben nur bis zum Programmende erhalten.</translation>
    </message>
    <message>
        <source>the recent colour sets</source>
        <translation>die zuletzt verwendeten Farbsätze</translation>
    </message>
    <message>
        <source>the remembered switches (contrast bands, sliders in OKLCH)</source>
        <translation>die gemerkten Schalter (Kontrastbänder, Schieberegler in OKLCH)</translation>
    </message>
    <message>
        <source>It is not a regular file: a folder, a pipe or a device.</source>
        <translation>Sie ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Sie ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Its lock file is not a regular file.</source>
        <translation>Ihre Sperrdatei ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Its lock file is held by another program, or is stale and cannot be removed.</source>
        <translation>Ihre Sperrdatei wird von einem anderen Programm gehalten oder ist veraltet und lässt sich nicht entfernen.</translation>
    </message>
    <message>
        <source>The folder is on a read-only file system.</source>
        <translation>Der Ordner liegt auf einem schreibgeschützten Dateisystem.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>You have no permission to write in the folder.</source>
        <translation>Sie haben keine Berechtigung, in den Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The system did not say why it could not be written.</source>
        <translation>Das System hat nicht mitgeteilt, warum sie nicht geschrieben werden konnte.</translation>
    </message>
</context>
<context>
    <name>TopicBrowser</name>
    <message>
        <source>No more headings</source>
        <translation>Keine weiteren Überschriften</translation>
    </message>
    <message>
        <source>No earlier headings</source>
        <translation>Keine früheren Überschriften</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, Überschrift Ebene %2</translation>
    </message>
</context>
</TS>
