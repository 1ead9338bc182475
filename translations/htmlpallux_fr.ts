<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Copy the BODY tag to the clipboard</source>
        <translation>Copier la balise BODY dans le presse-papiers</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version</source>
        <translation>Afficher le nom et la version du programme</translation>
    </message>
    <message>
        <source>Open the META keywords window</source>
        <translation>Ouvrir la fenêtre des mots-clés META</translation>
    </message>
    <message>
        <source>Open the META description window</source>
        <translation>Ouvrir la fenêtre de la description META</translation>
    </message>
    <message>
        <source>Open the help for this program</source>
        <translation>Ouvrir l&apos;aide de ce programme</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Copy the META keywords tag to the clipboard</source>
        <translation>Copier la balise META keywords dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy the META description tag to the clipboard</source>
        <translation>Copier la balise META description dans le presse-papiers</translation>
    </message>
    <message>
        <source>Empty the keyword boxes</source>
        <translation>Vider les champs de mots-clés</translation>
    </message>
    <message>
        <source>Empty the description box</source>
        <translation>Vider le champ de description</translation>
    </message>
    <message>
        <source>Close this window; the tag stays for the page</source>
        <translation>Fermer cette fenêtre&#xa0;; la balise est conservée pour la page</translation>
    </message>
    <message>
        <source>Open the help for this window</source>
        <translation>Ouvrir l&apos;aide de cette fenêtre</translation>
    </message>
    <message>
        <source>Close the contrast check</source>
        <translation>Fermer la vérification du contraste</translation>
    </message>
    <message>
        <source>Contrast of the colours</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>text on background</source>
        <translation>texte sur le fond</translation>
    </message>
    <message>
        <source>link on background</source>
        <translation>lien sur le fond</translation>
    </message>
    <message>
        <source>visited link on background</source>
        <translation>lien visité sur le fond</translation>
    </message>
    <message>
        <source>active link on background</source>
        <translation>lien actif sur le fond</translation>
    </message>
    <message>
        <source>link and text side by side</source>
        <translation>lien et texte côte à côte</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Sommaire, index et recherche</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Rubrique d&apos;aide</translation>
    </message>
    <message>
        <source>Index filter</source>
        <translation>Filtre de l&apos;index</translation>
    </message>
    <message>
        <source>Shows the index entries that start with these words</source>
        <translation>Affiche les entrées de l&apos;index qui commencent par ces mots</translation>
    </message>
    <message>
        <source>Red %1</source>
        <translation>Rouge %1</translation>
    </message>
    <message>
        <source>Green %1</source>
        <translation>Vert %1</translation>
    </message>
    <message>
        <source>Blue %1</source>
        <translation>Bleu %1</translation>
    </message>
    <message>
        <source>Red hex %1</source>
        <translation>Rouge hexadécimal %1</translation>
    </message>
    <message>
        <source>Green hex %1</source>
        <translation>Vert hexadécimal %1</translation>
    </message>
    <message>
        <source>Blue hex %1</source>
        <translation>Bleu hexadécimal %1</translation>
    </message>
    <message>
        <source>Red in the colour text %1</source>
        <translation>Rouge dans le code couleur %1</translation>
    </message>
    <message>
        <source>Green in the colour text %1</source>
        <translation>Vert dans le code couleur %1</translation>
    </message>
    <message>
        <source>Blue in the colour text %1</source>
        <translation>Bleu dans le code couleur %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search words</source>
        <translation>Mots à rechercher</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>First page of results</source>
        <translation>Première page de résultats</translation>
    </message>
    <message>
        <source>Previous page of results</source>
        <translation>Page de résultats précédente</translation>
    </message>
    <message>
        <source>Next page of results</source>
        <translation>Page de résultats suivante</translation>
    </message>
    <message>
        <source>Last page of results</source>
        <translation>Dernière page de résultats</translation>
    </message>
    <message>
        <source>Colour plane: hue and saturation</source>
        <translation>Plan de couleur&#xa0;: teinte et saturation</translation>
    </message>
    <message>
        <source>Hue from left to right, saturation from bottom to top; arrow keys move</source>
        <translation>Teinte de gauche à droite, saturation de bas en haut&#xa0;; déplacement avec les touches fléchées</translation>
    </message>
    <message>
        <source>Value strip</source>
        <translation>Barre de valeur</translation>
    </message>
    <message>
        <source>Brightness of the chosen hue and saturation; arrow keys move</source>
        <translation>Luminosité de la teinte et de la saturation choisies&#xa0;; déplacement avec les touches fléchées</translation>
    </message>
    <message>
        <source>focus ring on background</source>
        <translation>anneau de focus sur le fond</translation>
    </message>
    <message>
        <source>link and focus ring side by side</source>
        <translation>lien et anneau de focus côte à côte</translation>
    </message>
    <message>
        <source>Focus ring around the link</source>
        <translation>Anneau de focus autour du lien</translation>
    </message>
</context>
<context>
    <name>BoundedLineEdit</name>
    <message>
        <source>This box holds at most %1 characters; the rest was left out.</source>
        <translation>Ce champ contient au plus %1 caractères&#xa0;; le reste a été laissé de côté.</translation>
    </message>
    <message>
        <source>The program you dragged from did not send its text within %1 seconds. Nothing was dropped.</source>
        <translation>Le programme d&apos;où vient le glisser n&apos;a pas envoyé son texte dans les %1 secondes. Rien n&apos;a été déposé.</translation>
    </message>
    <message>
        <source>The clipboard did not answer: the program that holds it did not send its text within %1 seconds. Nothing was pasted.</source>
        <translation>Le presse-papiers ne répond pas&#xa0;: le programme qui le détient n&apos;a pas envoyé son texte dans les %1 secondes. Rien n&apos;a été collé.</translation>
    </message>
</context>
<context>
    <name>CheckTable</name>
    <message>
        <source>background</source>
        <translation>arrière-plan</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visité</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>focus</translation>
    </message>
    <message>
        <source>browser default</source>
        <translation>valeur par défaut du navigateur</translation>
    </message>
    <message>
        <source>program output</source>
        <translation>sortie du programme</translation>
    </message>
    <message>
        <source>style=&quot;&quot; on %1</source>
        <translation>style=&quot;&quot; sur %1</translation>
    </message>
    <message>
        <source>%1 on BODY</source>
        <translation>%1 sur BODY</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>composited over the background</source>
        <translation>composée sur l’arrière-plan</translation>
    </message>
    <message>
        <source>gamut-mapped into sRGB</source>
        <translation>ramenée dans la gamme sRGB</translation>
    </message>
    <message>
        <source>the image&apos;s fallback colour</source>
        <translation>la couleur de repli de l’image</translation>
    </message>
    <message>
        <source>not followed: %1</source>
        <translation>non suivi : %1</translation>
    </message>
    <message>
        <source>remote, not fetched: %1</source>
        <translation>distant, non téléchargé : %1</translation>
    </message>
    <message>
        <source>linked sheet read: %1</source>
        <translation>feuille liée lue : %1</translation>
    </message>
    <message>
        <source>linked sheet not readable: %1</source>
        <translation>feuille liée illisible : %1</translation>
    </message>
    <message>
        <source>one colour alone, not the colours of a page</source>
        <translation>une couleur seule, pas les couleurs d’une page</translation>
    </message>
    <message>
        <source>a BODY tag without all five of its colours</source>
        <translation>une balise BODY sans ses cinq couleurs</translation>
    </message>
    <message>
        <source>no page colours: looked for a BODY tag, style rules for html, body, :root and links, and style=&quot;&quot; on html and body</source>
        <translation>aucune couleur de page : cherché une balise BODY, des règles de style pour html, body, :root et les liens, et style=&quot;&quot; sur html et body</translation>
    </message>
    <message>
        <source>has transparency: %1</source>
        <translation>a de la transparence : %1</translation>
    </message>
    <message>
        <source>not understood: %1</source>
        <translation>non compris : %1</translation>
    </message>
    <message>
        <source>light scheme</source>
        <translation>thème clair</translation>
    </message>
    <message>
        <source>dark scheme</source>
        <translation>thème sombre</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 contre %2</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>requis %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>no-colours</source>
        <translation>aucune couleur</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>not a regular file: a folder, pipe, device or socket</source>
        <translation>pas un fichier ordinaire : un dossier, un tube, un périphérique ou une socket</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>plus de %1 Mo</translation>
    </message>
    <message>
        <source>not read within %1 seconds</source>
        <translation>non lu en %1 secondes</translation>
    </message>
</context>
<context>
    <name>ColourEntry</name>
    <message>
        <source>Screen picking is not available here</source>
        <translation>Le prélèvement à l&apos;écran n&apos;est pas disponible ici</translation>
    </message>
    <message>
        <source>Cancel &amp;pick</source>
        <translation>A&amp;nnuler le prélèvement</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Prélever à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>ColourPicker</name>
    <message>
        <source>The page colours as an sRGB screen shows them: background, text and the three link colours, each the sRGB fallback of its Display P3 colour</source>
        <translation>Les couleurs de la page telles qu’un écran sRGB les montre : fond, texte et les trois couleurs de lien, chacune la couleur sRGB de repli de sa couleur Display P3</translation>
    </message>
    <message>
        <source>Shown as a browser shows them on an sRGB screen: the sRGB fallbacks of the Display P3 colours</source>
        <translation>Affichées comme un navigateur les affiche sur un écran sRGB : les couleurs sRGB de repli des couleurs Display P3</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Red channel of the colour, 0 to 255</source>
        <translation>Composante rouge de la couleur, de 0 à 255</translation>
    </message>
    <message>
        <source>Red channel in decimal</source>
        <translation>Composante rouge en décimal</translation>
    </message>
    <message>
        <source>Red channel in hexadecimal</source>
        <translation>Composante rouge en hexadécimal</translation>
    </message>
    <message>
        <source>Red part of the colour text</source>
        <translation>Partie rouge du code couleur</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Green channel of the colour, 0 to 255</source>
        <translation>Composante verte de la couleur, de 0 à 255</translation>
    </message>
    <message>
        <source>Green channel in decimal</source>
        <translation>Composante verte en décimal</translation>
    </message>
    <message>
        <source>Green channel in hexadecimal</source>
        <translation>Composante verte en hexadécimal</translation>
    </message>
    <message>
        <source>Green part of the colour text</source>
        <translation>Partie verte du code couleur</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue channel of the colour, 0 to 255</source>
        <translation>Composante bleue de la couleur, de 0 à 255</translation>
    </message>
    <message>
        <source>Blue channel in decimal</source>
        <translation>Composante bleue en décimal</translation>
    </message>
    <message>
        <source>Blue channel in hexadecimal</source>
        <translation>Composante bleue en hexadécimal</translation>
    </message>
    <message>
        <source>Blue part of the colour text</source>
        <translation>Partie bleue du code couleur</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>Valeurs RVB</translation>
    </message>
    <message>
        <source>The slider values in hexadecimal and decimal</source>
        <translation>Les valeurs des curseurs en hexadécimal et en décimal</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex&#xa0;:</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Déc&#xa0;:</translation>
    </message>
    <message>
        <source>Select attributes</source>
        <translation>Choix de l&apos;attribut</translation>
    </message>
    <message>
        <source>Which of the five page colours the sliders set</source>
        <translation>Laquelle des cinq couleurs de la page les curseurs règlent</translation>
    </message>
    <message>
        <source>Background </source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The page colours: background, text and the three link colours</source>
        <translation>Les couleurs de la page&#xa0;: fond, texte et les trois couleurs de lien</translation>
    </message>
    <message>
        <source>Color of HTML Links</source>
        <translation>Couleur des liens HTML</translation>
    </message>
    <message>
        <source>This will be the color of the text throughout your web page document.</source>
        <translation>Ce sera la couleur du texte dans toute votre page web.</translation>
    </message>
    <message>
        <source>Color of Visited Links</source>
        <translation>Couleur des liens visités</translation>
    </message>
    <message>
        <source>Color of Active Links</source>
        <translation>Couleur des liens actifs</translation>
    </message>
    <message>
        <source>The BODY tag, ready to copy</source>
        <translation>La balise BODY, prête à copier</translation>
    </message>
    <message>
        <source>&amp;Lightness</source>
        <translation>L&amp;uminosité</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>OKLCH lightness of the colour, 0 to 100 %</source>
        <translation>Luminosité OKLCH de la couleur, de 0 à 100&#xa0;%</translation>
    </message>
    <message>
        <source>Lightness in percent</source>
        <translation>Luminosité en pourcentage</translation>
    </message>
    <message>
        <source>Chr&amp;oma</source>
        <translation>C&amp;hroma</translation>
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
        <translation>Chroma OKLCH de la couleur, de 0 à 0,37</translation>
    </message>
    <message>
        <source>H&amp;ue</source>
        <translation>&amp;Teinte</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>OKLCH hue of the colour, 0 to 360 degrees</source>
        <translation>Teinte OKLCH de la couleur, de 0 à 360 degrés</translation>
    </message>
    <message>
        <source>Hue in degrees</source>
        <translation>Teinte en degrés</translation>
    </message>
    <message>
        <source>OKLCH Values</source>
        <translation>Valeurs OKLCH</translation>
    </message>
    <message>
        <source>The colour&apos;s OKLCH lightness, chroma and hue</source>
        <translation>Luminosité, chroma et teinte OKLCH de la couleur</translation>
    </message>
</context>
<context>
    <name>ContrastWindow</name>
    <message>
        <source>Each ratio is the lower of the Display P3 colours&apos; and their sRGB fallbacks&apos;: a pass holds on every screen</source>
        <translation>Chaque rapport est le plus faible entre celui des couleurs Display P3 et celui de leurs couleurs sRGB de repli : une réussite vaut sur tout écran</translation>
    </message>
    <message>
        <source>Contrast check</source>
        <translation>Vérification du contraste</translation>
    </message>
    <message>
        <source>Text on background</source>
        <translation>Texte sur le fond</translation>
    </message>
    <message>
        <source>Link on background</source>
        <translation>Lien sur le fond</translation>
    </message>
    <message>
        <source>Visited link on background</source>
        <translation>Lien visité sur le fond</translation>
    </message>
    <message>
        <source>Active link on background</source>
        <translation>Lien actif sur le fond</translation>
    </message>
    <message>
        <source>Link against text</source>
        <translation>Lien par rapport au texte</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>AA (%1)</source>
        <translation>AA (%1)</translation>
    </message>
    <message>
        <source>AA large (%1)</source>
        <translation>AA grand texte (%1)</translation>
    </message>
    <message>
        <source>AAA (%1)</source>
        <translation>AAA (%1)</translation>
    </message>
    <message>
        <source>Apart from text (%1)</source>
        <translation>Distinct du texte (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Aa</source>
        <translation>Aa</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Nudge to pass</source>
        <translation>&amp;Rendre conforme</translation>
    </message>
    <message>
        <source>Moves the chosen colour along lightness to the nearest colour that passes AA</source>
        <translation>Déplace la couleur choisie en luminosité vers la couleur la plus proche conforme au niveau AA</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Choose the text or a link colour to nudge: the background is what they are judged on.</source>
        <translation>Choisissez la couleur du texte ou d&apos;un lien à ajuster&#xa0;: c&apos;est sur le fond qu&apos;elles sont jugées.</translation>
    </message>
    <message>
        <source>%1 already passes AA on this background (%2).</source>
        <translation>%1 est déjà conforme au niveau AA sur ce fond (%2).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA (%2).</source>
        <translation>Déplacée vers %1, la plus proche de sa teinte conforme au niveau AA (%2).</translation>
    </message>
    <message>
        <source>No colour of this hue passes AA on this background; change the background instead.</source>
        <translation>Aucune couleur de cette teinte n&apos;est conforme au niveau AA sur ce fond&#xa0;; changez plutôt le fond.</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA (%2) and stays apart from the text (%3).</source>
        <translation>Déplacée vers %1, la plus proche de sa teinte conforme au niveau AA (%2) et distincte du texte (%3).</translation>
    </message>
    <message>
        <source>It is only %1 from the text, below the %2 that links need to stand out without an underline, and no colour of its hue gives both: change the text colour, or underline the links.</source>
        <translation>Elle n&apos;est qu&apos;à %1 du texte, sous les %2 dont les liens ont besoin pour se distinguer sans soulignement, et aucune couleur de sa teinte n&apos;offre les deux&#xa0;: changez la couleur du texte ou soulignez les liens.</translation>
    </message>
    <message>
        <source>Seen with protanopia: lowest on background %1, link against text %2</source>
        <translation>Vu avec une protanopie&#xa0;: minimum sur le fond %1, lien par rapport au texte %2</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: lowest on background %1, link against text %2</source>
        <translation>Vu avec une deutéranopie&#xa0;: minimum sur le fond %1, lien par rapport au texte %2</translation>
    </message>
    <message>
        <source>Seen with tritanopia: lowest on background %1, link against text %2</source>
        <translation>Vu avec une tritanopie&#xa0;: minimum sur le fond %1, lien par rapport au texte %2</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: lowest on background %1, link against text %2</source>
        <translation>Vu avec une achromatopsie&#xa0;: minimum sur le fond %1, lien par rapport au texte %2</translation>
    </message>
    <message>
        <source>The lowest contrast of the colours as the chosen deficiency shows them</source>
        <translation>Le plus faible contraste des couleurs telles que la déficience choisie les montre</translation>
    </message>
    <message>
        <source>Focus ring on background</source>
        <translation>Anneau de focus sur le fond</translation>
    </message>
    <message>
        <source>Focus ring against link</source>
        <translation>Anneau de focus face au lien</translation>
    </message>
    <message>
        <source>Focus ring (%1)</source>
        <translation>Anneau de focus (%1)</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>focus</translation>
    </message>
    <message>
        <source>Seen with protanomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Vu avec une protanomalie à %3&#xa0;%&#xa0;: minimum sur le fond %1, lien par rapport au texte %2</translation>
    </message>
    <message>
        <source>Seen with deuteranomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Vu avec une deutéranomalie à %3&#xa0;%&#xa0;: minimum sur le fond %1, lien par rapport au texte %2</translation>
    </message>
    <message>
        <source>Seen with tritanomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Vu avec une tritanomalie à %3&#xa0;%&#xa0;: minimum sur le fond %1, lien par rapport au texte %2</translation>
    </message>
    <message>
        <source>Seen with achromatomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Vu avec une achromatomalie à %3&#xa0;%&#xa0;: minimum sur le fond %1, lien par rapport au texte %2</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>vision normale</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>achromatopsie</translation>
    </message>
    <message>
        <source>protanomaly</source>
        <translation>protanomalie</translation>
    </message>
    <message>
        <source>deuteranomaly</source>
        <translation>deutéranomalie</translation>
    </message>
    <message>
        <source>tritanomaly</source>
        <translation>tritanomalie</translation>
    </message>
    <message>
        <source>achromatomaly</source>
        <translation>achromatomalie</translation>
    </message>
    <message>
        <source>as seen with %1</source>
        <translation>vu avec %1</translation>
    </message>
    <message>
        <source>%1 as seen with %2</source>
        <translation>%1 vu avec %2</translation>
    </message>
    <message>
        <source>%1 already passes AA on this background for every vision checked (at worst %2, %3).</source>
        <translation>%1 est déjà conforme au niveau AA sur ce fond pour chaque vision vérifiée (au pire %2, %3).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA for every vision checked (at worst %2, %3).</source>
        <translation>Déplacée vers %1, la plus proche de sa teinte conforme au niveau AA pour chaque vision vérifiée (au pire %2, %3).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA for every vision checked (at worst %2, %3) and stays apart from the text (at worst %4, %5).</source>
        <translation>Déplacée vers %1, la plus proche de sa teinte conforme au niveau AA pour chaque vision vérifiée (au pire %2, %3) et distincte du texte (au pire %4, %5).</translation>
    </message>
    <message>
        <source>No colour of this hue passes AA for every vision checked: at best %1, as seen with %2. Change the background instead.</source>
        <translation>Aucune couleur de cette teinte n&apos;est conforme au niveau AA pour chaque vision vérifiée&#xa0;: au mieux %1, vu avec %2. Changez plutôt le fond.</translation>
    </message>
    <message>
        <source>As seen with %2 it is only %1 from the text, below the %3 that links need to stand out without an underline, and no colour of its hue gives both: change the text colour, or underline the links.</source>
        <translation>Vue avec %2, elle n&apos;est qu&apos;à %1 du texte, sous les %3 dont les liens ont besoin pour se distinguer sans soulignement, et aucune couleur de sa teinte n&apos;offre les deux&#xa0;: changez la couleur du texte ou soulignez les liens.</translation>
    </message>
</context>
<context>
    <name>CopyToClipboard</name>
    <message>
        <source>Not copied: the desktop kept the clipboard for the program that copied last. Click this window, then copy again.</source>
        <translation>Non copié&#xa0;: le bureau a gardé le presse-papiers pour le dernier programme qui a copié. Cliquez dans cette fenêtre, puis copiez à nouveau.</translation>
    </message>
</context>
<context>
    <name>DescriptionWindow</name>
    <message>
        <source>Meta description</source>
        <translation>Description méta</translation>
    </message>
    <message>
        <source>Enter a description of your web site, that you would like search engines to read</source>
        <translation>Saisissez une description de votre site web, que les moteurs de recherche liront</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 caractère</translation>
    </message>
    <message>
        <source>%1 characters: search engines show about %2</source>
        <translation>%1 caractères&#xa0;: les moteurs de recherche en affichent environ %2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>The META description tag, ready to copy</source>
        <translation>La balise META description, prête à copier</translation>
    </message>
    <message>
        <source>Length of the description</source>
        <translation>Longueur de la description</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>HTML Pallux Help</source>
        <translation>Aide de HTML Pallux</translation>
    </message>
    <message>
        <source>HTML Style Guide</source>
        <translation>Guide de style HTML</translation>
    </message>
    <message>
        <source>It is not a help document of this program.</source>
        <translation>Ce n&apos;est pas un document d&apos;aide de ce programme.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.

It was looked for as:
%2

%3</source>
        <translation>Le document d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert.

Il a été cherché ici&#xa0;:
%2

%3</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; has no topic number %2.</source>
        <translation>Le document d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas de rubrique numéro %2.</translation>
    </message>
</context>
<context>
    <name>HelpContents</name>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>HelpFileCheck</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: permission refusée.</translation>
    </message>
    <message>
        <source>It is not a regular file: a folder, device, pipe or socket is in its place.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire&#xa0;: un dossier, un périphérique, un tube ou un socket se trouve à sa place.</translation>
    </message>
    <message>
        <source>The file is damaged: it is not a help document that can be read.</source>
        <translation>Le fichier est endommagé&#xa0;: ce n&apos;est pas un document d&apos;aide lisible.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>It holds no documentation.</source>
        <translation>Il ne contient aucune documentation.</translation>
    </message>
    <message>
        <source>Its pages could not be read from:
%1

%2</source>
        <translation>Ses pages n&apos;ont pas pu être lues depuis&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Tapez un mot à chercher</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation>I&amp;ndex</translation>
    </message>
    <message>
        <source>Search is not available: its index could not be read from:
%1

%2</source>
        <translation>La recherche n&apos;est pas disponible&#xa0;: son index n&apos;a pas pu être lu depuis&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
</context>
<context>
    <name>KeywordsWindow</name>
    <message>
        <source>Meta Keywords</source>
        <translation>Mots-clés méta</translation>
    </message>
    <message>
        <source>Enter Key words that you want search engines to detect on your page.</source>
        <translation>Saisissez les mots-clés que les moteurs de recherche doivent repérer.</translation>
    </message>
    <message>
        <source>Keyword %1</source>
        <translation>Mot-clé %1</translation>
    </message>
    <message>
        <source>The META keywords tag, ready to copy</source>
        <translation>La balise META keywords, prête à copier</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wide &amp;gamut (Display P3)</source>
        <translation>&amp;Gamme étendue (Display P3)</translation>
    </message>
    <message>
        <source>Wide gamut: OKLCH sliders reach Display P3; the preview shows the sRGB fallbacks, and the contrast check judges both</source>
        <translation>Gamme étendue : les curseurs OKLCH atteignent Display P3 ; l’aperçu montre les couleurs sRGB de repli, et la vérification du contraste juge les deux</translation>
    </message>
    <message>
        <source>Wide gamut off: every colour in sRGB</source>
        <translation>Gamme étendue désactivée : toutes les couleurs en sRGB</translation>
    </message>
    <message>
        <source>HTML Pallux</source>
        <translation>HTML Pallux</translation>
    </message>
    <message>
        <source>About HTML Pallux</source>
        <translation>À propos de HTML Pallux</translation>
    </message>
    <message>
        <source>HTML Pallux V.1.0

Composes BODY colours, META tags and ready-made snippets of HTML
and puts them on the clipboard, ready to paste into your page.</source>
        <translation>HTML Pallux V.1.0

Compose les couleurs BODY, les balises META et des extraits HTML tout prêts
et les place dans le presse-papiers, prêts à coller dans votre page.</translation>
    </message>
    <message>
        <source>Paste colours</source>
        <translation>Coller les couleurs</translation>
    </message>
    <message>
        <source>The clipboard did not answer: the program that holds it did not send its text within %1 seconds. Nothing was changed; copy the text again and paste once more.</source>
        <translation>Le presse-papiers ne répond pas&#xa0;: le programme qui le détient n&apos;a pas envoyé son texte dans les %1 secondes. Rien n&apos;a été modifié&#xa0;; copiez à nouveau le texte et collez-le encore une fois.</translation>
    </message>
    <message>
        <source>The clipboard holds only some of the five page colours.

Found: %1.
Missing: %2.

Nothing was changed.</source>
        <translation>Le presse-papiers ne contient que certaines des cinq couleurs de la page.

Trouvées&#xa0;: %1.
Manquantes&#xa0;: %2.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The clipboard holds only some of the five page colours.

Found: %1.
Missing: %2.
Not understood: “%3”.

Nothing was changed.</source>
        <translation>Le presse-papiers ne contient que certaines des cinq couleurs de la page.

Trouvées&#xa0;: %1.
Manquantes&#xa0;: %2.
Non compris&#xa0;: «&#xa0;%3&#xa0;».

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The colour “%1” has transparency, and page colours are opaque: give it without alpha (or with alpha 1). Nothing was changed.</source>
        <translation>La couleur «&#xa0;%1&#xa0;» est transparente, or les couleurs d&apos;une page sont opaques&#xa0;: donnez-la sans alpha (ou avec un alpha de 1). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The colour lies outside sRGB, the colours every screen shows, and was brought into sRGB as %1, keeping its lightness and hue.</source>
        <translation>La couleur sort de sRGB, les couleurs que tout écran affiche, et a été ramenée dans sRGB en %1, en gardant sa luminosité et sa teinte.</translation>
    </message>
    <message>
        <source>Some of the colours lie outside sRGB, the colours every screen shows, and were brought into sRGB, keeping their lightness and hue.</source>
        <translation>Certaines couleurs sortent de sRGB, les couleurs que tout écran affiche, et ont été ramenées dans sRGB, en gardant leur luminosité et leur teinte.</translation>
    </message>
    <message>
        <source>background</source>
        <translation>fond</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation>lien visité</translation>
    </message>
    <message>
        <source>active link</source>
        <translation>lien actif</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>Copié&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 copied (%n characters)</source>
        <translation>
            <numerusform>Copié&#xa0;: %1 (%n caractère)</numerusform>
            <numerusform>Copié&#xa0;: %1 (%n caractères)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 copied</source>
        <translation>Copié&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>BODY tag</source>
        <translation>Balise BODY</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>&amp;Meta Key</source>
        <translation>Méta-c&amp;lés</translation>
    </message>
    <message>
        <source>M&amp;eta Con</source>
        <translation>Méta-de&amp;scr.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>button</comment>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Meta Keywords</source>
        <translation>&amp;Mots-clés méta</translation>
    </message>
    <message>
        <source>M&amp;eta Contents</source>
        <translation>&amp;Description méta</translation>
    </message>
    <message>
        <source>&amp;Copy minimal HTML code</source>
        <translation>&amp;Copier le code HTML minimal</translation>
    </message>
    <message>
        <source>Minimal HTML page</source>
        <translation>Page HTML minimale</translation>
    </message>
    <message>
        <source>Copy colours as CS&amp;S</source>
        <translation>Copier les couleurs en CS&amp;S</translation>
    </message>
    <message>
        <source>CSS colour rules</source>
        <translation>Règles de couleurs CSS</translation>
    </message>
    <message>
        <source>Copy HTML&amp;5 page</source>
        <translation>Copier la page HTML&amp;5</translation>
    </message>
    <message>
        <source>HTML5 page</source>
        <translation>Page HTML5</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation>Vision &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopie</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deutéranopie</translation>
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
        <translation>Couleur %1 prélevée</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Lien</translation>
    </message>
    <message>
        <source>&amp;VLink</source>
        <translation>Lien &amp;visité</translation>
    </message>
    <message>
        <source>&amp;ALink</source>
        <translation>Lien &amp;actif</translation>
    </message>
    <message>
        <source>&amp;Contrast check...</source>
        <translation>Vérifier le &amp;contraste...</translation>
    </message>
    <message>
        <source>&amp;Paste colours</source>
        <translation>Coll&amp;er les couleurs</translation>
    </message>
    <message>
        <source>&amp;Enter colour...</source>
        <translation>&amp;Saisir une couleur...</translation>
    </message>
    <message>
        <source>Pick from &amp;screen</source>
        <translation>&amp;Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>Copy colour as &amp;hex</source>
        <translation>Copier la couleur en &amp;hexa</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Recent colour sets</source>
        <translation>Jeux de couleurs &amp;récents</translation>
    </message>
    <message>
        <source>Show contrast ba&amp;nds</source>
        <translation>Afficher les &amp;bandes de contraste</translation>
    </message>
    <message>
        <source>Preview as seen &amp;with</source>
        <translation>Aperçu selon la visio&amp;n</translation>
    </message>
    <message>
        <source>Copy colour as O&amp;KLCH</source>
        <translation>Copier la couleur en &amp;OKLCH</translation>
    </message>
    <message>
        <source>Align &amp;left</source>
        <translation>Alignée à &amp;gauche</translation>
    </message>
    <message>
        <source>Left-aligned picture</source>
        <translation>Image alignée à gauche</translation>
    </message>
    <message>
        <source>Align &amp;right</source>
        <translation>Alignée à &amp;droite</translation>
    </message>
    <message>
        <source>Right-aligned picture</source>
        <translation>Image alignée à droite</translation>
    </message>
    <message>
        <source>Align &amp;centered</source>
        <translation>&amp;Centrée</translation>
    </message>
    <message>
        <source>Centred picture</source>
        <translation>Image centrée</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Picture linked to a &amp;page</source>
        <translation>Image liée à une &amp;page</translation>
    </message>
    <message>
        <source>Picture linked to a page</source>
        <translation>Image liée à une page</translation>
    </message>
    <message>
        <source>Picture linked to a &amp;file</source>
        <translation>Image liée à un &amp;fichier</translation>
    </message>
    <message>
        <source>Picture linked to a file</source>
        <translation>Image liée à un fichier</translation>
    </message>
    <message>
        <source>&amp;Text linked to a page</source>
        <translation>&amp;Texte lié à une page</translation>
    </message>
    <message>
        <source>Text linked to a page</source>
        <translation>Texte lié à une page</translation>
    </message>
    <message>
        <source>Text lin&amp;ked to a file</source>
        <translation>Texte lié à un fic&amp;hier</translation>
    </message>
    <message>
        <source>Text linked to a file</source>
        <translation>Texte lié à un fichier</translation>
    </message>
    <message>
        <source>&amp;Mail link</source>
        <translation>Lien &amp;mail</translation>
    </message>
    <message>
        <source>Mail link</source>
        <translation>Lien mail</translation>
    </message>
    <message>
        <source>&amp;Web page update notifier</source>
        <translation>Avis de mise à &amp;jour de la page</translation>
    </message>
    <message>
        <source>Web page update notifier</source>
        <translation>Avis de mise à jour de la page</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>&amp;Alta Vista</source>
        <translation>&amp;Alta Vista</translation>
    </message>
    <message>
        <source>Alta Vista search box</source>
        <translation>Champ de recherche Alta Vista</translation>
    </message>
    <message>
        <source>&amp;Lycos</source>
        <translation>&amp;Lycos</translation>
    </message>
    <message>
        <source>Lycos search box</source>
        <translation>Champ de recherche Lycos</translation>
    </message>
    <message>
        <source>&amp;Yahoo</source>
        <translation>&amp;Yahoo</translation>
    </message>
    <message>
        <source>Yahoo search box</source>
        <translation>Champ de recherche Yahoo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search for help on...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>Obtaining &amp;Technical Support</source>
        <translation>Obtenir une assistance &amp;technique</translation>
    </message>
    <message>
        <source>&amp;HTML Style Guide</source>
        <translation>Guide de style &amp;HTML</translation>
    </message>
    <message>
        <source>&amp;About HTML Pallux</source>
        <translation>À &amp;propos de HTML Pallux</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Attributes</source>
        <translation>&amp;Attributs</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Search engines</source>
        <translation>&amp;Moteurs de recherche</translation>
    </message>
    <message>
        <source>Contrast bands shown on the sliders</source>
        <translation>Bandes de contraste affichées sur les curseurs</translation>
    </message>
    <message>
        <source>Contrast bands hidden</source>
        <translation>Bandes de contraste masquées</translation>
    </message>
    <message>
        <source>Sliders in &amp;OKLCH</source>
        <translation>C&amp;urseurs en OKLCH</translation>
    </message>
    <message>
        <source>focus ring</source>
        <translation>anneau de focus</translation>
    </message>
    <message>
        <source>Copy colours as CSS for &amp;both schemes</source>
        <translation>Copier les couleurs en CSS pour les deux t&amp;hèmes</translation>
    </message>
    <message>
        <source>CSS for both schemes</source>
        <translation>CSS pour les deux thèmes</translation>
    </message>
    <message>
        <source>Copy colours as design &amp;tokens</source>
        <translation>Copier les couleurs en je&amp;tons de design</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Jetons de design</translation>
    </message>
    <message>
        <source>Copy colours as Tail&amp;wind theme</source>
        <translation>Copier les couleurs en thème Tail&amp;wind</translation>
    </message>
    <message>
        <source>Tailwind theme</source>
        <translation>Thème Tailwind</translation>
    </message>
    <message>
        <source>%1 – dark scheme</source>
        <translation>%1 – thème sombre</translation>
    </message>
    <message>
        <source>Dark scheme shown; the BODY tag keeps the light colours</source>
        <translation>Thème sombre affiché&#xa0;; la balise BODY garde les couleurs claires</translation>
    </message>
    <message>
        <source>Light scheme shown</source>
        <translation>Thème clair affiché</translation>
    </message>
    <message>
        <source>Dark scheme made from the light one; every pair passes</source>
        <translation>Thème sombre dérivé du clair&#xa0;; chaque paire passe</translation>
    </message>
    <message>
        <source>Dark scheme made from the light one; these do not pass: %1</source>
        <translation>Schéma sombre créé à partir du clair ; ceux-ci ne passent pas : %1</translation>
    </message>
    <message>
        <source>Sliders in OKLCH: lightness, chroma and hue</source>
        <translation>Curseurs en OKLCH : luminosité, chroma et teinte</translation>
    </message>
    <message>
        <source>Sliders in RGB: red, green and blue</source>
        <translation>Curseurs en RGB : rouge, vert et bleu</translation>
    </message>
    <message>
        <source>Colour for %1: %2</source>
        <translation>Couleur pour %1 : %2</translation>
    </message>
    <message>
        <source>Make dark from light</source>
        <translation>Dériver le thème sombre du clair</translation>
    </message>
    <message>
        <source>The dark scheme was made, but no colour of the hue can make these pass:

%1

Change those colours by hand, or the light ones they come from.</source>
        <translation>Le thème sombre a été dérivé, mais aucune couleur de cette teinte ne fait passer ces paires&#xa0;:

%1

Modifiez ces couleurs à la main, ou les couleurs claires dont elles viennent.</translation>
    </message>
    <message>
        <source>%1 against %2: %3 of %4</source>
        <translation>%1 face à %2&#xa0;: %3 sur %4</translation>
    </message>
    <message>
        <source>%1 too close to %2 to tell them apart</source>
        <translation>%1 trop proche de %2 pour les distinguer</translation>
    </message>
    <message>
        <source>Light scheme: no focus ring colour is 3:1 from both the background and the link; at best %1</source>
        <translation>Thème clair&#xa0;: aucune couleur d’anneau de focus n’atteint 3:1 face au fond et au lien&#xa0;; au mieux %1</translation>
    </message>
    <message>
        <source>Dark scheme: no focus ring colour is 3:1 from both the background and the link; at best %1</source>
        <translation>Thème sombre&#xa0;: aucune couleur d’anneau de focus n’atteint 3:1 face au fond et au lien&#xa0;; au mieux %1</translation>
    </message>
    <message>
        <source>&amp;Dark scheme</source>
        <translation>Thè&amp;me sombre</translation>
    </message>
    <message>
        <source>Make dark &amp;from light</source>
        <translation>&amp;Dériver le sombre du clair</translation>
    </message>
    <message>
        <source>Check page or style sheet</source>
        <translation>Vérifier une page ou une feuille de style</translation>
    </message>
    <message>
        <source>Check &amp;page or style sheet...</source>
        <translation>&amp;Vérifier une page ou une feuille de style...</translation>
    </message>
    <message>
        <source>Partial colour-vision deficiencies seen at %1 %</source>
        <translation>Déficiences partielles de la vision des couleurs vues à %1&#xa0;%</translation>
    </message>
    <message>
        <source>Contrast checked for normal vision and every colour-vision type</source>
        <translation>Contraste vérifié pour la vision normale et chaque type de vision des couleurs</translation>
    </message>
    <message>
        <source>Contrast checked for normal vision and the preview&apos;s vision</source>
        <translation>Contraste vérifié pour la vision normale et celle de l&apos;aperçu</translation>
    </message>
    <message>
        <source>&amp;10 %</source>
        <translation>&amp;10&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;20 %</source>
        <translation>&amp;20&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;30 %</source>
        <translation>&amp;30&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;40 %</source>
        <translation>&amp;40&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;50 %</source>
        <translation>&amp;50&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;60 %</source>
        <translation>&amp;60&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;70 %</source>
        <translation>&amp;70&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;80 %</source>
        <translation>&amp;80&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;90 %</source>
        <translation>&amp;90&#xa0;%</translation>
    </message>
    <message>
        <source>10&amp;0 %</source>
        <translation>10&amp;0&#xa0;%</translation>
    </message>
    <message>
        <source>P&amp;rotanomaly</source>
        <translation>P&amp;rotanomalie</translation>
    </message>
    <message>
        <source>D&amp;euteranomaly</source>
        <translation>D&amp;eutéranomalie</translation>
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
        <translation>&amp;Sévérité</translation>
    </message>
    <message>
        <source>Contrast for e&amp;very type</source>
        <translation>Contraste pour tous les t&amp;ypes</translation>
    </message>
    <message>
        <source>%1, as seen with %2</source>
        <translation>%1, vu avec %2</translation>
    </message>
</context>
<context>
    <name>MetaWindow</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message numerus="yes">
        <source>%1 tag copied (%n characters)</source>
        <translation>
            <numerusform>Balise «&#xa0;%1&#xa0;» copiée (%n caractère)</numerusform>
            <numerusform>Balise «&#xa0;%1&#xa0;» copiée (%n caractères)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste this code into your HTML doc, between the title and body tags.</source>
        <translation>Collez ce code dans votre document HTML, entre les balises TITLE et BODY.</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>“%1” was not read: %2 Nothing was changed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: %2 Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>it is not a regular file: a folder, device, pipe or socket is in its place.</source>
        <translation>ce n&apos;est pas un fichier ordinaire&#xa0;: un dossier, un périphérique, un tube ou un socket est à sa place.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any page needs.</source>
        <translation>il dépasse %1&#xa0;Mo, plus qu&apos;aucune page n&apos;en demande.</translation>
    </message>
    <message>
        <source>it was not read to its end within %1 seconds.</source>
        <translation>il n&apos;a pas été lu jusqu&apos;au bout en %1&#xa0;secondes.</translation>
    </message>
    <message>
        <source>Pages and style sheets (*.html *.htm *.css);;All files (*)</source>
        <translation>Pages et feuilles de style (*.html *.htm *.css);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <source>Colours taken:</source>
        <translation>Couleurs reprises&#xa0;:</translation>
    </message>
    <message>
        <source>Light scheme</source>
        <translation>Thème clair</translation>
    </message>
    <message>
        <source>Dark scheme, from %1</source>
        <translation>Thème sombre, d&apos;après %1</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <source>Focus ring</source>
        <translation>Anneau de focus</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>browser default</source>
        <translation>valeur par défaut du navigateur</translation>
    </message>
    <message>
        <source>as the program wrote it</source>
        <translation>tel que le programme l&apos;a écrit</translation>
    </message>
    <message>
        <source>from %1 (line %2)</source>
        <translation>de %1 (ligne %2)</translation>
    </message>
    <message>
        <source>from %1 (line %2 of %3)</source>
        <translation>de %1 (ligne %2 de %3)</translation>
    </message>
    <message>
        <source>from style=&quot;&quot; on %1</source>
        <translation>de style=&quot;&quot; sur %1</translation>
    </message>
    <message>
        <source>from the BODY tag&apos;s %1</source>
        <translation>de l&apos;attribut %1 de la balise BODY</translation>
    </message>
    <message>
        <source>%1: not set by the text; %2 was chosen to stand out on this scheme</source>
        <translation>%1&#xa0;: non défini par le texte&#xa0;; %2 a été choisi pour ressortir sur ce thème</translation>
    </message>
    <message>
        <source>it has transparency and was painted over the background</source>
        <translation>elle est transparente et a été peinte sur le fond</translation>
    </message>
    <message>
        <source>it lies outside sRGB and was brought into it</source>
        <translation>elle est hors de sRGB et y a été ramenée</translation>
    </message>
    <message>
        <source>the background is an image or gradient; its fallback colour was taken</source>
        <translation>le fond est une image ou un dégradé&#xa0;; sa couleur de repli a été reprise</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Not followed: %1. Only local sheets linked from a file are read.</source>
        <translation>Non suivi&#xa0;: %1. Seules les feuilles locales liées depuis un fichier sont lues.</translation>
    </message>
    <message>
        <source>Not fetched: %1. Nothing is ever fetched from the network.</source>
        <translation>Non récupéré&#xa0;: %1. Rien n&apos;est jamais récupéré sur le réseau.</translation>
    </message>
    <message>
        <source>Linked sheet read: %1.</source>
        <translation>Feuille liée lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Linked sheet not read: %1 (missing, too large, or not a regular file).</source>
        <translation>Feuille liée non lue&#xa0;: %1 (absente, trop grande ou pas un fichier ordinaire).</translation>
    </message>
    <message>
        <source>Looked for: a colour; a BODY tag with its colours; in style sheets and &lt;style&gt; elements, the background and colour of html, :root and body, and the colours of a, a:link, a:visited, a:active and a:focus-visible; style=&quot;&quot; on html and body.</source>
        <translation>Recherché&#xa0;: une couleur&#xa0;; une balise BODY avec ses couleurs&#xa0;; dans les feuilles de style et les éléments &lt;style&gt;, le fond et la couleur de html, :root et body, et les couleurs de a, a:link, a:visited, a:active et a:focus-visible&#xa0;; style=&quot;&quot; sur html et body.</translation>
    </message>
    <message>
        <source>Not understood: “%1”.</source>
        <translation>Non compris&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, BODY tag or page colours.</source>
        <translation>Le presse-papiers ne contient ni couleur, ni balise BODY, ni couleurs de page.</translation>
    </message>
    <message>
        <source>The file holds no BODY tag or page colours.</source>
        <translation>Le fichier ne contient ni balise BODY, ni couleurs de page.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val :</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;ert :</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Sélectionner une couleur à l&apos;écra&amp;n</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RecentColourSets</name>
    <message>
        <source>Background %1, text %2, link %3, visited link %4, active link %5</source>
        <translation>Fond %1, texte %2, lien %3, lien visité %4, lien actif %5</translation>
    </message>
</context>
<context>
    <name>ScreenColourPick</name>
    <message>
        <source>Pick cancelled: nothing was changed.</source>
        <translation>Prélèvement annulé&#xa0;: rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The desktop sent no usable colour. Nothing was changed.</source>
        <translation>Le bureau n&apos;a envoyé aucune couleur utilisable. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The desktop did not answer within a minute, so the pick was given up. Nothing was changed.</source>
        <translation>Le bureau n&apos;a pas répondu dans la minute, le prélèvement a donc été abandonné. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and it offers no colour picker of its own.</source>
        <translation>Le prélèvement à l&apos;écran n&apos;est pas disponible ici&#xa0;: ce bureau ne laisse aucun programme lire l&apos;écran et n&apos;offre pas de sélecteur de couleur à lui.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and there is no session bus to reach its colour picker on.</source>
        <translation>Le prélèvement à l&apos;écran n&apos;est pas disponible ici&#xa0;: ce bureau ne laisse aucun programme lire l&apos;écran, et il n&apos;y a pas de bus de session pour joindre son sélecteur de couleur.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and the session bus that would reach its colour picker was set aside at start-up (%1).</source>
        <translation>Le prélèvement à l&apos;écran n&apos;est pas disponible ici&#xa0;: ce bureau ne laisse aucun programme lire l&apos;écran, et le bus de session qui permettrait de joindre son sélecteur de couleur a été écarté au démarrage (%1).</translation>
    </message>
</context>
<context>
    <name>SettingsNotKeptMessage</name>
    <message>
        <source>Settings not kept</source>
        <translation>Réglages non conservés</translation>
    </message>
    <message>
        <source>Could not save %1 in the file
%2

%3

The colours and every copy work as before, but %1 are kept only until the program ends.</source>
        <translation>Impossible d&apos;enregistrer %1 dans le fichier
%2

%3

Les couleurs et chaque copie fonctionnent comme avant, mais le programme ne conserve %1 que jusqu&apos;à sa fermeture.</translation>
    </message>
    <message>
        <source>There is no configuration folder to keep settings in: neither HOME nor XDG_CONFIG_HOME is set, so nothing is written to disk.

The colours and every copy work as before, but the recent colour sets and the remembered switches are kept only until the program ends.</source>
        <translation>Il n&apos;y a pas de dossier de configuration où conserver les réglages&#xa0;: ni HOME ni XDG_CONFIG_HOME n&apos;est défini, donc rien n&apos;est écrit sur le disque.

Les couleurs et chaque copie fonctionnent comme avant, mais les jeux de couleurs récents et les options mémorisées ne sont conservés que jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <source>the recent colour sets</source>
        <translation>les jeux de couleurs récents</translation>
    </message>
    <message>
        <source>the remembered switches (contrast bands, sliders in OKLCH)</source>
        <translation>les options mémorisées (bandes de contraste, curseurs en OKLCH)</translation>
    </message>
    <message>
        <source>It is not a regular file: a folder, a pipe or a device.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire&#xa0;: c&apos;est un dossier, un tube ou un périphérique.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Il dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>Its lock file is not a regular file.</source>
        <translation>Son fichier de verrou n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Its lock file is held by another program, or is stale and cannot be removed.</source>
        <translation>Son fichier de verrou est tenu par un autre programme, ou il est périmé et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The folder is on a read-only file system.</source>
        <translation>Le dossier se trouve sur un système de fichiers en lecture seule.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Le dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>You have no permission to write in the folder.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans le dossier.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The system did not say why it could not be written.</source>
        <translation>Le système n&apos;a pas indiqué pourquoi il n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>TopicBrowser</name>
    <message>
        <source>No more headings</source>
        <translation>Plus de titres</translation>
    </message>
    <message>
        <source>No earlier headings</source>
        <translation>Aucun titre précédent</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, titre de niveau %2</translation>
    </message>
</context>
</TS>
