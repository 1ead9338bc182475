<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Copy the BODY tag to the clipboard</source>
        <translation>Copiar la etiqueta BODY en el portapapeles</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version</source>
        <translation>Mostrar el nombre y la versión del programa</translation>
    </message>
    <message>
        <source>Open the META keywords window</source>
        <translation>Abrir la ventana de palabras clave META</translation>
    </message>
    <message>
        <source>Open the META description window</source>
        <translation>Abrir la ventana de la descripción META</translation>
    </message>
    <message>
        <source>Open the help for this program</source>
        <translation>Abrir la ayuda de este programa</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Copy the META keywords tag to the clipboard</source>
        <translation>Copiar la etiqueta META keywords en el portapapeles</translation>
    </message>
    <message>
        <source>Copy the META description tag to the clipboard</source>
        <translation>Copiar la etiqueta META description en el portapapeles</translation>
    </message>
    <message>
        <source>Empty the keyword boxes</source>
        <translation>Vaciar los campos de palabras clave</translation>
    </message>
    <message>
        <source>Empty the description box</source>
        <translation>Vaciar el campo de descripción</translation>
    </message>
    <message>
        <source>Close this window; the tag stays for the page</source>
        <translation>Cerrar esta ventana; la etiqueta se conserva para la página</translation>
    </message>
    <message>
        <source>Open the help for this window</source>
        <translation>Abrir la ayuda de esta ventana</translation>
    </message>
    <message>
        <source>Close the contrast check</source>
        <translation>Cerrar la comprobación de contraste</translation>
    </message>
    <message>
        <source>Contrast of the colours</source>
        <translation>Contraste de los colores</translation>
    </message>
    <message>
        <source>text on background</source>
        <translation>texto sobre el fondo</translation>
    </message>
    <message>
        <source>link on background</source>
        <translation>enlace sobre el fondo</translation>
    </message>
    <message>
        <source>visited link on background</source>
        <translation>enlace visitado sobre el fondo</translation>
    </message>
    <message>
        <source>active link on background</source>
        <translation>enlace activo sobre el fondo</translation>
    </message>
    <message>
        <source>link and text side by side</source>
        <translation>enlace y texto uno junto a otro</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Contenido, índice y búsqueda</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Tema de ayuda</translation>
    </message>
    <message>
        <source>Index filter</source>
        <translation>Filtro del índice</translation>
    </message>
    <message>
        <source>Shows the index entries that start with these words</source>
        <translation>Muestra las entradas del índice que empiezan por estas palabras</translation>
    </message>
    <message>
        <source>Red %1</source>
        <translation>Rojo %1</translation>
    </message>
    <message>
        <source>Green %1</source>
        <translation>Verde %1</translation>
    </message>
    <message>
        <source>Blue %1</source>
        <translation>Azul %1</translation>
    </message>
    <message>
        <source>Red hex %1</source>
        <translation>Rojo hexadecimal %1</translation>
    </message>
    <message>
        <source>Green hex %1</source>
        <translation>Verde hexadecimal %1</translation>
    </message>
    <message>
        <source>Blue hex %1</source>
        <translation>Azul hexadecimal %1</translation>
    </message>
    <message>
        <source>Red in the colour text %1</source>
        <translation>Rojo en el código de color %1</translation>
    </message>
    <message>
        <source>Green in the colour text %1</source>
        <translation>Verde en el código de color %1</translation>
    </message>
    <message>
        <source>Blue in the colour text %1</source>
        <translation>Azul en el código de color %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Search words</source>
        <translation>Palabras de búsqueda</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>First page of results</source>
        <translation>Primera página de resultados</translation>
    </message>
    <message>
        <source>Previous page of results</source>
        <translation>Página de resultados anterior</translation>
    </message>
    <message>
        <source>Next page of results</source>
        <translation>Página de resultados siguiente</translation>
    </message>
    <message>
        <source>Last page of results</source>
        <translation>Última página de resultados</translation>
    </message>
    <message>
        <source>Colour plane: hue and saturation</source>
        <translation>Plano de color: tono y saturación</translation>
    </message>
    <message>
        <source>Hue from left to right, saturation from bottom to top; arrow keys move</source>
        <translation>Tono de izquierda a derecha, saturación de abajo arriba; se mueve con las teclas de flecha</translation>
    </message>
    <message>
        <source>Value strip</source>
        <translation>Barra de valor</translation>
    </message>
    <message>
        <source>Brightness of the chosen hue and saturation; arrow keys move</source>
        <translation>Luminosidad del tono y la saturación elegidos; se mueve con las teclas de flecha</translation>
    </message>
    <message>
        <source>focus ring on background</source>
        <translation>anillo de foco sobre el fondo</translation>
    </message>
    <message>
        <source>link and focus ring side by side</source>
        <translation>enlace y anillo de foco uno junto a otro</translation>
    </message>
    <message>
        <source>Focus ring around the link</source>
        <translation>Anillo de foco alrededor del enlace</translation>
    </message>
</context>
<context>
    <name>BoundedLineEdit</name>
    <message>
        <source>This box holds at most %1 characters; the rest was left out.</source>
        <translation>Este campo admite como máximo %1 caracteres; el resto se ha descartado.</translation>
    </message>
    <message>
        <source>The program you dragged from did not send its text within %1 seconds. Nothing was dropped.</source>
        <translation>El programa desde el que arrastró no envió su texto en %1 segundos. No se ha soltado nada.</translation>
    </message>
    <message>
        <source>The clipboard did not answer: the program that holds it did not send its text within %1 seconds. Nothing was pasted.</source>
        <translation>El portapapeles no responde: el programa que lo tiene no envió su texto en %1 segundos. No se ha pegado nada.</translation>
    </message>
</context>
<context>
    <name>CheckTable</name>
    <message>
        <source>background</source>
        <translation>fondo</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>link</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>visited</source>
        <translation>visitado</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>foco</translation>
    </message>
    <message>
        <source>browser default</source>
        <translation>predeterminado del navegador</translation>
    </message>
    <message>
        <source>program output</source>
        <translation>salida del programa</translation>
    </message>
    <message>
        <source>style=&quot;&quot; on %1</source>
        <translation>style=&quot;&quot; en %1</translation>
    </message>
    <message>
        <source>%1 on BODY</source>
        <translation>%1 en BODY</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>composited over the background</source>
        <translation>compuesto sobre el fondo</translation>
    </message>
    <message>
        <source>gamut-mapped into sRGB</source>
        <translation>ajustado a la gama sRGB</translation>
    </message>
    <message>
        <source>the image&apos;s fallback colour</source>
        <translation>el color de respaldo de la imagen</translation>
    </message>
    <message>
        <source>not followed: %1</source>
        <translation>no seguido: %1</translation>
    </message>
    <message>
        <source>remote, not fetched: %1</source>
        <translation>remoto, no descargado: %1</translation>
    </message>
    <message>
        <source>linked sheet read: %1</source>
        <translation>hoja enlazada leída: %1</translation>
    </message>
    <message>
        <source>linked sheet not readable: %1</source>
        <translation>hoja enlazada ilegible: %1</translation>
    </message>
    <message>
        <source>one colour alone, not the colours of a page</source>
        <translation>un solo color, no los colores de una página</translation>
    </message>
    <message>
        <source>a BODY tag without all five of its colours</source>
        <translation>una etiqueta BODY sin sus cinco colores</translation>
    </message>
    <message>
        <source>no page colours: looked for a BODY tag, style rules for html, body, :root and links, and style=&quot;&quot; on html and body</source>
        <translation>sin colores de página: se buscó una etiqueta BODY, reglas de estilo para html, body, :root y los enlaces, y style=&quot;&quot; en html y body</translation>
    </message>
    <message>
        <source>has transparency: %1</source>
        <translation>tiene transparencia: %1</translation>
    </message>
    <message>
        <source>not understood: %1</source>
        <translation>no entendido: %1</translation>
    </message>
    <message>
        <source>light scheme</source>
        <translation>esquema claro</translation>
    </message>
    <message>
        <source>dark scheme</source>
        <translation>esquema oscuro</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 contra %2</translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation>requiere %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>aprobado</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FALLA</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>no-colours</source>
        <translation>sin colores</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>not a regular file: a folder, pipe, device or socket</source>
        <translation>no es un archivo normal: una carpeta, tubería, dispositivo o socket</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>mayor de %1 MB</translation>
    </message>
    <message>
        <source>not read within %1 seconds</source>
        <translation>no leído en %1 segundos</translation>
    </message>
</context>
<context>
    <name>ColourEntry</name>
    <message>
        <source>Screen picking is not available here</source>
        <translation>Tomar colores de la pantalla no es posible aquí</translation>
    </message>
    <message>
        <source>Cancel &amp;pick</source>
        <translation>Ca&amp;ncelar la selección</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
</context>
<context>
    <name>ColourPicker</name>
    <message>
        <source>The page colours as an sRGB screen shows them: background, text and the three link colours, each the sRGB fallback of its Display P3 colour</source>
        <translation>Los colores de la página como los muestra una pantalla sRGB: fondo, texto y los tres colores de enlace, cada uno el color sRGB de reserva de su color Display P3</translation>
    </message>
    <message>
        <source>Shown as a browser shows them on an sRGB screen: the sRGB fallbacks of the Display P3 colours</source>
        <translation>Mostrados como un navegador los muestra en una pantalla sRGB: los colores sRGB de reserva de los colores Display P3</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Red channel of the colour, 0 to 255</source>
        <translation>Componente rojo del color, de 0 a 255</translation>
    </message>
    <message>
        <source>Red channel in decimal</source>
        <translation>Componente rojo en decimal</translation>
    </message>
    <message>
        <source>Red channel in hexadecimal</source>
        <translation>Componente rojo en hexadecimal</translation>
    </message>
    <message>
        <source>Red part of the colour text</source>
        <translation>Parte roja del código de color</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green channel of the colour, 0 to 255</source>
        <translation>Componente verde del color, de 0 a 255</translation>
    </message>
    <message>
        <source>Green channel in decimal</source>
        <translation>Componente verde en decimal</translation>
    </message>
    <message>
        <source>Green channel in hexadecimal</source>
        <translation>Componente verde en hexadecimal</translation>
    </message>
    <message>
        <source>Green part of the colour text</source>
        <translation>Parte verde del código de color</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>A&amp;zul</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue channel of the colour, 0 to 255</source>
        <translation>Componente azul del color, de 0 a 255</translation>
    </message>
    <message>
        <source>Blue channel in decimal</source>
        <translation>Componente azul en decimal</translation>
    </message>
    <message>
        <source>Blue channel in hexadecimal</source>
        <translation>Componente azul en hexadecimal</translation>
    </message>
    <message>
        <source>Blue part of the colour text</source>
        <translation>Parte azul del código de color</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>Valores RGB</translation>
    </message>
    <message>
        <source>The slider values in hexadecimal and decimal</source>
        <translation>Los valores de los deslizadores en hexadecimal y decimal</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Dec:</translation>
    </message>
    <message>
        <source>Select attributes</source>
        <translation>Elegir atributo</translation>
    </message>
    <message>
        <source>Which of the five page colours the sliders set</source>
        <translation>Cuál de los cinco colores de la página ajustan los deslizadores</translation>
    </message>
    <message>
        <source>Background </source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Enlace visitado</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Enlace activo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The page colours: background, text and the three link colours</source>
        <translation>Los colores de la página: fondo, texto y los tres colores de enlace</translation>
    </message>
    <message>
        <source>Color of HTML Links</source>
        <translation>Color de enlaces HTML</translation>
    </message>
    <message>
        <source>This will be the color of the text throughout your web page document.</source>
        <translation>Este será el color del texto en toda su página web.</translation>
    </message>
    <message>
        <source>Color of Visited Links</source>
        <translation>Color de enlaces visitados</translation>
    </message>
    <message>
        <source>Color of Active Links</source>
        <translation>Color de enlaces activos</translation>
    </message>
    <message>
        <source>The BODY tag, ready to copy</source>
        <translation>La etiqueta BODY, lista para copiar</translation>
    </message>
    <message>
        <source>&amp;Lightness</source>
        <translation>&amp;Luminosidad</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>OKLCH lightness of the colour, 0 to 100 %</source>
        <translation>Luminosidad OKLCH del color, de 0 a 100 %</translation>
    </message>
    <message>
        <source>Lightness in percent</source>
        <translation>Luminosidad en porcentaje</translation>
    </message>
    <message>
        <source>Chr&amp;oma</source>
        <translation>Cr&amp;oma</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>OKLCH chroma of the colour, 0 to 0.37</source>
        <translation>Croma OKLCH del color, de 0 a 0,37</translation>
    </message>
    <message>
        <source>H&amp;ue</source>
        <translation>To&amp;no</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>OKLCH hue of the colour, 0 to 360 degrees</source>
        <translation>Tono OKLCH del color, de 0 a 360 grados</translation>
    </message>
    <message>
        <source>Hue in degrees</source>
        <translation>Tono en grados</translation>
    </message>
    <message>
        <source>OKLCH Values</source>
        <translation>Valores OKLCH</translation>
    </message>
    <message>
        <source>The colour&apos;s OKLCH lightness, chroma and hue</source>
        <translation>Luminosidad, croma y tono OKLCH del color</translation>
    </message>
</context>
<context>
    <name>ContrastWindow</name>
    <message>
        <source>Each ratio is the lower of the Display P3 colours&apos; and their sRGB fallbacks&apos;: a pass holds on every screen</source>
        <translation>Cada relación es la menor entre la de los colores Display P3 y la de sus colores sRGB de reserva: un aprobado vale en cualquier pantalla</translation>
    </message>
    <message>
        <source>Contrast check</source>
        <translation>Comprobación de contraste</translation>
    </message>
    <message>
        <source>Text on background</source>
        <translation>Texto sobre el fondo</translation>
    </message>
    <message>
        <source>Link on background</source>
        <translation>Enlace sobre el fondo</translation>
    </message>
    <message>
        <source>Visited link on background</source>
        <translation>Enlace visitado sobre el fondo</translation>
    </message>
    <message>
        <source>Active link on background</source>
        <translation>Enlace activo sobre el fondo</translation>
    </message>
    <message>
        <source>Link against text</source>
        <translation>Enlace frente al texto</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>AA (%1)</source>
        <translation>AA (%1)</translation>
    </message>
    <message>
        <source>AA large (%1)</source>
        <translation>AA grande (%1)</translation>
    </message>
    <message>
        <source>AAA (%1)</source>
        <translation>AAA (%1)</translation>
    </message>
    <message>
        <source>Apart from text (%1)</source>
        <translation>Distinto del texto (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Aa</source>
        <translation>Aa</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>link</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Cumple</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>No cumple</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Nudge to pass</source>
        <translation>A&amp;justar hasta cumplir</translation>
    </message>
    <message>
        <source>Moves the chosen colour along lightness to the nearest colour that passes AA</source>
        <translation>Mueve el color elegido en luminosidad hasta el color más cercano que cumple AA</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Choose the text or a link colour to nudge: the background is what they are judged on.</source>
        <translation>Elija para ajustar el color del texto o de un enlace: se juzgan sobre el fondo.</translation>
    </message>
    <message>
        <source>%1 already passes AA on this background (%2).</source>
        <translation>%1 ya cumple AA sobre este fondo (%2).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA (%2).</source>
        <translation>Movido a %1, el más cercano de su tono que cumple AA (%2).</translation>
    </message>
    <message>
        <source>No colour of this hue passes AA on this background; change the background instead.</source>
        <translation>Ningún color de este tono cumple AA sobre este fondo; cambie el fondo en su lugar.</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA (%2) and stays apart from the text (%3).</source>
        <translation>Movido a %1, el más cercano de su tono que cumple AA (%2) y se distingue del texto (%3).</translation>
    </message>
    <message>
        <source>It is only %1 from the text, below the %2 that links need to stand out without an underline, and no colour of its hue gives both: change the text colour, or underline the links.</source>
        <translation>Solo dista %1 del texto, por debajo de los %2 que los enlaces necesitan para destacar sin subrayado, y ningún color de su tono logra ambas cosas: cambie el color del texto o subraye los enlaces.</translation>
    </message>
    <message>
        <source>Seen with protanopia: lowest on background %1, link against text %2</source>
        <translation>Visto con protanopía: mínimo sobre el fondo %1, enlace frente al texto %2</translation>
    </message>
    <message>
        <source>Seen with deuteranopia: lowest on background %1, link against text %2</source>
        <translation>Visto con deuteranopía: mínimo sobre el fondo %1, enlace frente al texto %2</translation>
    </message>
    <message>
        <source>Seen with tritanopia: lowest on background %1, link against text %2</source>
        <translation>Visto con tritanopía: mínimo sobre el fondo %1, enlace frente al texto %2</translation>
    </message>
    <message>
        <source>Seen with achromatopsia: lowest on background %1, link against text %2</source>
        <translation>Visto con acromatopsia: mínimo sobre el fondo %1, enlace frente al texto %2</translation>
    </message>
    <message>
        <source>The lowest contrast of the colours as the chosen deficiency shows them</source>
        <translation>El contraste más bajo de los colores tal como los muestra la deficiencia elegida</translation>
    </message>
    <message>
        <source>Focus ring on background</source>
        <translation>Anillo de foco sobre el fondo</translation>
    </message>
    <message>
        <source>Focus ring against link</source>
        <translation>Anillo de foco frente al enlace</translation>
    </message>
    <message>
        <source>Focus ring (%1)</source>
        <translation>Anillo de foco (%1)</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>foco</translation>
    </message>
    <message>
        <source>Seen with protanomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Visto con protanomalía al %3 %: mínimo sobre el fondo %1, enlace frente al texto %2</translation>
    </message>
    <message>
        <source>Seen with deuteranomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Visto con deuteranomalía al %3 %: mínimo sobre el fondo %1, enlace frente al texto %2</translation>
    </message>
    <message>
        <source>Seen with tritanomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Visto con tritanomalía al %3 %: mínimo sobre el fondo %1, enlace frente al texto %2</translation>
    </message>
    <message>
        <source>Seen with achromatomaly at %3 %: lowest on background %1, link against text %2</source>
        <translation>Visto con acromatomalía al %3 %: mínimo sobre el fondo %1, enlace frente al texto %2</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>visión normal</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopía</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deuteranopía</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopía</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>acromatopsia</translation>
    </message>
    <message>
        <source>protanomaly</source>
        <translation>protanomalía</translation>
    </message>
    <message>
        <source>deuteranomaly</source>
        <translation>deuteranomalía</translation>
    </message>
    <message>
        <source>tritanomaly</source>
        <translation>tritanomalía</translation>
    </message>
    <message>
        <source>achromatomaly</source>
        <translation>acromatomalía</translation>
    </message>
    <message>
        <source>as seen with %1</source>
        <translation>visto con %1</translation>
    </message>
    <message>
        <source>%1 as seen with %2</source>
        <translation>%1 visto con %2</translation>
    </message>
    <message>
        <source>%1 already passes AA on this background for every vision checked (at worst %2, %3).</source>
        <translation>%1 ya cumple AA sobre este fondo para cada visión comprobada (en el peor caso %2, %3).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA for every vision checked (at worst %2, %3).</source>
        <translation>Movido a %1, el más cercano de su tono que cumple AA para cada visión comprobada (en el peor caso %2, %3).</translation>
    </message>
    <message>
        <source>Moved to %1, the nearest of its hue that passes AA for every vision checked (at worst %2, %3) and stays apart from the text (at worst %4, %5).</source>
        <translation>Movido a %1, el más cercano de su tono que cumple AA para cada visión comprobada (en el peor caso %2, %3) y se distingue del texto (en el peor caso %4, %5).</translation>
    </message>
    <message>
        <source>No colour of this hue passes AA for every vision checked: at best %1, as seen with %2. Change the background instead.</source>
        <translation>Ningún color de este tono cumple AA para cada visión comprobada: como mucho %1, visto con %2. Cambie el fondo en su lugar.</translation>
    </message>
    <message>
        <source>As seen with %2 it is only %1 from the text, below the %3 that links need to stand out without an underline, and no colour of its hue gives both: change the text colour, or underline the links.</source>
        <translation>Visto con %2 solo dista %1 del texto, por debajo de los %3 que los enlaces necesitan para destacar sin subrayado, y ningún color de su tono logra ambas cosas: cambie el color del texto o subraye los enlaces.</translation>
    </message>
</context>
<context>
    <name>CopyToClipboard</name>
    <message>
        <source>Not copied: the desktop kept the clipboard for the program that copied last. Click this window, then copy again.</source>
        <translation>No copiado: el escritorio mantuvo el portapapeles para el último programa que copió. Haga clic en esta ventana y vuelva a copiar.</translation>
    </message>
</context>
<context>
    <name>DescriptionWindow</name>
    <message>
        <source>Meta description</source>
        <translation>Descripción meta</translation>
    </message>
    <message>
        <source>Enter a description of your web site, that you would like search engines to read</source>
        <translation>Escriba una descripción de su sitio web que quiera que lean los buscadores</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 carácter</translation>
    </message>
    <message>
        <source>%1 characters: search engines show about %2</source>
        <translation>%1 caracteres: los buscadores muestran unos %2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>The META description tag, ready to copy</source>
        <translation>La etiqueta META description, lista para copiar</translation>
    </message>
    <message>
        <source>Length of the description</source>
        <translation>Longitud de la descripción</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>HTML Pallux Help</source>
        <translation>Ayuda de HTML Pallux</translation>
    </message>
    <message>
        <source>HTML Style Guide</source>
        <translation>Guía de estilo HTML</translation>
    </message>
    <message>
        <source>It is not a help document of this program.</source>
        <translation>No es un documento de ayuda de este programa.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened.

It was looked for as:
%2

%3</source>
        <translation>No se pudo abrir el documento de ayuda «%1».

Se buscó como:
%2

%3</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; has no topic number %2.</source>
        <translation>El documento de ayuda «%1» no tiene el tema número %2.</translation>
    </message>
</context>
<context>
    <name>HelpContents</name>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>HelpFileCheck</name>
    <message>
        <source>There is no such file.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>No se puede leer el archivo: permiso denegado.</translation>
    </message>
    <message>
        <source>It is not a regular file: a folder, device, pipe or socket is in its place.</source>
        <translation>No es un archivo normal: en su lugar hay una carpeta, un dispositivo, una tubería o un socket.</translation>
    </message>
    <message>
        <source>The file is damaged: it is not a help document that can be read.</source>
        <translation>El archivo está dañado: no es un documento de ayuda legible.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>It holds no documentation.</source>
        <translation>No contiene documentación.</translation>
    </message>
    <message>
        <source>Its pages could not be read from:
%1

%2</source>
        <translation>No se pudieron leer sus páginas desde:
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Escriba una palabra para buscar</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>Search is not available: its index could not be read from:
%1

%2</source>
        <translation>La búsqueda no está disponible: no se pudo leer su índice desde:
%1

%2</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>KeywordsWindow</name>
    <message>
        <source>Meta Keywords</source>
        <translation>Palabras clave meta</translation>
    </message>
    <message>
        <source>Enter Key words that you want search engines to detect on your page.</source>
        <translation>Escriba las palabras clave que quiere que los buscadores detecten en su página.</translation>
    </message>
    <message>
        <source>Keyword %1</source>
        <translation>Palabra clave %1</translation>
    </message>
    <message>
        <source>The META keywords tag, ready to copy</source>
        <translation>La etiqueta META keywords, lista para copiar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wide &amp;gamut (Display P3)</source>
        <translation>Gama a&amp;mplia (Display P3)</translation>
    </message>
    <message>
        <source>Wide gamut: OKLCH sliders reach Display P3; the preview shows the sRGB fallbacks, and the contrast check judges both</source>
        <translation>Gama amplia: los deslizadores OKLCH llegan a Display P3; la vista previa muestra los colores sRGB de reserva y la comprobación de contraste juzga ambos</translation>
    </message>
    <message>
        <source>Wide gamut off: every colour in sRGB</source>
        <translation>Gama amplia desactivada: todos los colores en sRGB</translation>
    </message>
    <message>
        <source>HTML Pallux</source>
        <translation>HTML Pallux</translation>
    </message>
    <message>
        <source>About HTML Pallux</source>
        <translation>Acerca de HTML Pallux</translation>
    </message>
    <message>
        <source>HTML Pallux V.1.0

Composes BODY colours, META tags and ready-made snippets of HTML
and puts them on the clipboard, ready to paste into your page.</source>
        <translation>HTML Pallux V.1.0

Compone colores de BODY, etiquetas META y fragmentos de HTML listos para usar
y los pone en el portapapeles, listos para pegar en su página.</translation>
    </message>
    <message>
        <source>Paste colours</source>
        <translation>Pegar colores</translation>
    </message>
    <message>
        <source>The clipboard did not answer: the program that holds it did not send its text within %1 seconds. Nothing was changed; copy the text again and paste once more.</source>
        <translation>El portapapeles no responde: el programa que lo tiene no envió su texto en %1 segundos. No se ha cambiado nada; vuelva a copiar el texto y pegue otra vez.</translation>
    </message>
    <message>
        <source>The clipboard holds only some of the five page colours.

Found: %1.
Missing: %2.

Nothing was changed.</source>
        <translation>El portapapeles contiene solo algunos de los cinco colores de la página.

Encontrados: %1.
Faltan: %2.

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The clipboard holds only some of the five page colours.

Found: %1.
Missing: %2.
Not understood: “%3”.

Nothing was changed.</source>
        <translation>El portapapeles contiene solo algunos de los cinco colores de la página.

Encontrados: %1.
Faltan: %2.
No entendido: «%3».

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The colour “%1” has transparency, and page colours are opaque: give it without alpha (or with alpha 1). Nothing was changed.</source>
        <translation>El color «%1» tiene transparencia, y los colores de una página son opacos: indíquelo sin alfa (o con alfa 1). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The colour lies outside sRGB, the colours every screen shows, and was brought into sRGB as %1, keeping its lightness and hue.</source>
        <translation>El color está fuera de sRGB, los colores que muestra cualquier pantalla, y se ha llevado a sRGB como %1, conservando su luminosidad y su tono.</translation>
    </message>
    <message>
        <source>Some of the colours lie outside sRGB, the colours every screen shows, and were brought into sRGB, keeping their lightness and hue.</source>
        <translation>Algunos colores están fuera de sRGB, los colores que muestra cualquier pantalla, y se han llevado a sRGB, conservando su luminosidad y su tono.</translation>
    </message>
    <message>
        <source>background</source>
        <translation>fondo</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>link</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation>enlace visitado</translation>
    </message>
    <message>
        <source>active link</source>
        <translation>enlace activo</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>Copiado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 copied (%n characters)</source>
        <translation>
            <numerusform>Copiado: %1 (%n carácter)</numerusform>
            <numerusform>Copiado: %1 (%n caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 copied</source>
        <translation>Copiado: %1 %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>BODY tag</source>
        <translation>Etiqueta BODY</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Meta Key</source>
        <translation>&amp;Meta clave</translation>
    </message>
    <message>
        <source>M&amp;eta Con</source>
        <translation>M&amp;eta desc.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>button</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Meta Keywords</source>
        <translation>&amp;Palabras clave meta</translation>
    </message>
    <message>
        <source>M&amp;eta Contents</source>
        <translation>&amp;Descripción meta</translation>
    </message>
    <message>
        <source>&amp;Copy minimal HTML code</source>
        <translation>&amp;Copiar código HTML mínimo</translation>
    </message>
    <message>
        <source>Minimal HTML page</source>
        <translation>Página HTML mínima</translation>
    </message>
    <message>
        <source>Copy colours as CS&amp;S</source>
        <translation>Copiar colores c&amp;omo CSS</translation>
    </message>
    <message>
        <source>CSS colour rules</source>
        <translation>Reglas de color CSS</translation>
    </message>
    <message>
        <source>Copy HTML&amp;5 page</source>
        <translation>Copiar página HTML&amp;5</translation>
    </message>
    <message>
        <source>HTML5 page</source>
        <translation>Página HTML5</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation>Visión &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopía</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deuteranopía</translation>
    </message>
    <message>
        <source>&amp;Tritanopia</source>
        <translation>&amp;Tritanopía</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>&amp;Acromatopsia</translation>
    </message>
    <message>
        <source>Colour %1 picked</source>
        <translation>Color %1 tomado</translation>
    </message>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Enlace</translation>
    </message>
    <message>
        <source>&amp;VLink</source>
        <translation>Enlace &amp;visitado</translation>
    </message>
    <message>
        <source>&amp;ALink</source>
        <translation>Enlace &amp;activo</translation>
    </message>
    <message>
        <source>&amp;Contrast check...</source>
        <translation>Comprobar &amp;contraste...</translation>
    </message>
    <message>
        <source>&amp;Paste colours</source>
        <translation>&amp;Pegar colores</translation>
    </message>
    <message>
        <source>&amp;Enter colour...</source>
        <translation>&amp;Introducir color...</translation>
    </message>
    <message>
        <source>Pick from &amp;screen</source>
        <translation>Tomar de la pa&amp;ntalla</translation>
    </message>
    <message>
        <source>Copy colour as &amp;hex</source>
        <translation>Copiar color en &amp;hex</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Recent colour sets</source>
        <translation>Juegos de colores &amp;recientes</translation>
    </message>
    <message>
        <source>Show contrast ba&amp;nds</source>
        <translation>Mostrar &amp;bandas de contraste</translation>
    </message>
    <message>
        <source>Preview as seen &amp;with</source>
        <translation>Vista previa con &amp;deficiencia</translation>
    </message>
    <message>
        <source>Copy colour as O&amp;KLCH</source>
        <translation>Copiar color como &amp;OKLCH</translation>
    </message>
    <message>
        <source>Align &amp;left</source>
        <translation>Alinear a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Left-aligned picture</source>
        <translation>Imagen alineada a la izquierda</translation>
    </message>
    <message>
        <source>Align &amp;right</source>
        <translation>Alinear a la &amp;derecha</translation>
    </message>
    <message>
        <source>Right-aligned picture</source>
        <translation>Imagen alineada a la derecha</translation>
    </message>
    <message>
        <source>Align &amp;centered</source>
        <translation>&amp;Centrar</translation>
    </message>
    <message>
        <source>Centred picture</source>
        <translation>Imagen centrada</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>Picture linked to a &amp;page</source>
        <translation>Imagen enlazada a una &amp;página</translation>
    </message>
    <message>
        <source>Picture linked to a page</source>
        <translation>Imagen enlazada a una página</translation>
    </message>
    <message>
        <source>Picture linked to a &amp;file</source>
        <translation>Imagen enlazada a un &amp;archivo</translation>
    </message>
    <message>
        <source>Picture linked to a file</source>
        <translation>Imagen enlazada a un archivo</translation>
    </message>
    <message>
        <source>&amp;Text linked to a page</source>
        <translation>&amp;Texto enlazado a una página</translation>
    </message>
    <message>
        <source>Text linked to a page</source>
        <translation>Texto enlazado a una página</translation>
    </message>
    <message>
        <source>Text lin&amp;ked to a file</source>
        <translation>Texto enlazado a un arc&amp;hivo</translation>
    </message>
    <message>
        <source>Text linked to a file</source>
        <translation>Texto enlazado a un archivo</translation>
    </message>
    <message>
        <source>&amp;Mail link</source>
        <translation>Enlace de &amp;correo</translation>
    </message>
    <message>
        <source>Mail link</source>
        <translation>Enlace de correo</translation>
    </message>
    <message>
        <source>&amp;Web page update notifier</source>
        <translation>A&amp;viso de actualización de la página</translation>
    </message>
    <message>
        <source>Web page update notifier</source>
        <translation>Aviso de actualización de la página</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>&amp;Alta Vista</source>
        <translation>&amp;Alta Vista</translation>
    </message>
    <message>
        <source>Alta Vista search box</source>
        <translation>Cuadro de búsqueda de Alta Vista</translation>
    </message>
    <message>
        <source>&amp;Lycos</source>
        <translation>&amp;Lycos</translation>
    </message>
    <message>
        <source>Lycos search box</source>
        <translation>Cuadro de búsqueda de Lycos</translation>
    </message>
    <message>
        <source>&amp;Yahoo</source>
        <translation>&amp;Yahoo</translation>
    </message>
    <message>
        <source>Yahoo search box</source>
        <translation>Cuadro de búsqueda de Yahoo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search for help on...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>Obtaining &amp;Technical Support</source>
        <translation>Obtener &amp;soporte técnico</translation>
    </message>
    <message>
        <source>&amp;HTML Style Guide</source>
        <translation>Guía de estilo &amp;HTML</translation>
    </message>
    <message>
        <source>&amp;About HTML Pallux</source>
        <translation>&amp;Acerca de HTML Pallux</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Attributes</source>
        <translation>A&amp;tributos</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Search engines</source>
        <translation>&amp;Buscadores</translation>
    </message>
    <message>
        <source>Contrast bands shown on the sliders</source>
        <translation>Bandas de contraste mostradas en los deslizadores</translation>
    </message>
    <message>
        <source>Contrast bands hidden</source>
        <translation>Bandas de contraste ocultas</translation>
    </message>
    <message>
        <source>Sliders in &amp;OKLCH</source>
        <translation>De&amp;slizadores en OKLCH</translation>
    </message>
    <message>
        <source>focus ring</source>
        <translation>anillo de foco</translation>
    </message>
    <message>
        <source>Copy colours as CSS for &amp;both schemes</source>
        <translation>Copiar colores como CSS para &amp;ambos esquemas</translation>
    </message>
    <message>
        <source>CSS for both schemes</source>
        <translation>CSS para ambos esquemas</translation>
    </message>
    <message>
        <source>Copy colours as design &amp;tokens</source>
        <translation>Copiar colores como &amp;tokens de diseño</translation>
    </message>
    <message>
        <source>Design tokens</source>
        <translation>Tokens de diseño</translation>
    </message>
    <message>
        <source>Copy colours as Tail&amp;wind theme</source>
        <translation>Copiar colores como tema Tail&amp;wind</translation>
    </message>
    <message>
        <source>Tailwind theme</source>
        <translation>Tema Tailwind</translation>
    </message>
    <message>
        <source>%1 – dark scheme</source>
        <translation>%1 – esquema oscuro</translation>
    </message>
    <message>
        <source>Dark scheme shown; the BODY tag keeps the light colours</source>
        <translation>Esquema oscuro a la vista; la etiqueta BODY conserva los colores claros</translation>
    </message>
    <message>
        <source>Light scheme shown</source>
        <translation>Esquema claro a la vista</translation>
    </message>
    <message>
        <source>Dark scheme made from the light one; every pair passes</source>
        <translation>Esquema oscuro generado a partir del claro; todos los pares pasan</translation>
    </message>
    <message>
        <source>Dark scheme made from the light one; these do not pass: %1</source>
        <translation>Esquema oscuro creado a partir del claro; estos no pasan: %1</translation>
    </message>
    <message>
        <source>Sliders in OKLCH: lightness, chroma and hue</source>
        <translation>Deslizadores en OKLCH: luminosidad, croma y tono</translation>
    </message>
    <message>
        <source>Sliders in RGB: red, green and blue</source>
        <translation>Deslizadores en RGB: rojo, verde y azul</translation>
    </message>
    <message>
        <source>Colour for %1: %2</source>
        <translation>Color para %1: %2</translation>
    </message>
    <message>
        <source>Make dark from light</source>
        <translation>Generar el oscuro a partir del claro</translation>
    </message>
    <message>
        <source>The dark scheme was made, but no colour of the hue can make these pass:

%1

Change those colours by hand, or the light ones they come from.</source>
        <translation>Se generó el esquema oscuro, pero ningún color de ese tono hace pasar estos pares:

%1

Cambie esos colores a mano, o los claros de los que proceden.</translation>
    </message>
    <message>
        <source>%1 against %2: %3 of %4</source>
        <translation>%1 frente a %2: %3 de %4</translation>
    </message>
    <message>
        <source>%1 too close to %2 to tell them apart</source>
        <translation>%1 demasiado cerca de %2 para distinguirlos</translation>
    </message>
    <message>
        <source>Light scheme: no focus ring colour is 3:1 from both the background and the link; at best %1</source>
        <translation>Esquema claro: ningún color de anillo de foco llega a 3:1 frente al fondo y al enlace; como mucho %1</translation>
    </message>
    <message>
        <source>Dark scheme: no focus ring colour is 3:1 from both the background and the link; at best %1</source>
        <translation>Esquema oscuro: ningún color de anillo de foco llega a 3:1 frente al fondo y al enlace; como mucho %1</translation>
    </message>
    <message>
        <source>&amp;Dark scheme</source>
        <translation>Esq&amp;uema oscuro</translation>
    </message>
    <message>
        <source>Make dark &amp;from light</source>
        <translation>&amp;Generar oscuro desde el claro</translation>
    </message>
    <message>
        <source>Check page or style sheet</source>
        <translation>Comprobar página u hoja de estilo</translation>
    </message>
    <message>
        <source>Check &amp;page or style sheet...</source>
        <translation>Comprobar página u hoja de &amp;estilo...</translation>
    </message>
    <message>
        <source>Partial colour-vision deficiencies seen at %1 %</source>
        <translation>Deficiencias parciales de la visión del color vistas al %1 %</translation>
    </message>
    <message>
        <source>Contrast checked for normal vision and every colour-vision type</source>
        <translation>Contraste comprobado para la visión normal y cada tipo de visión del color</translation>
    </message>
    <message>
        <source>Contrast checked for normal vision and the preview&apos;s vision</source>
        <translation>Contraste comprobado para la visión normal y la de la vista previa</translation>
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
        <translation>P&amp;rotanomalía</translation>
    </message>
    <message>
        <source>D&amp;euteranomaly</source>
        <translation>D&amp;euteranomalía</translation>
    </message>
    <message>
        <source>Tr&amp;itanomaly</source>
        <translation>Tr&amp;itanomalía</translation>
    </message>
    <message>
        <source>A&amp;chromatomaly</source>
        <translation>A&amp;cromatomalía</translation>
    </message>
    <message>
        <source>&amp;Severity</source>
        <translation>&amp;Severidad</translation>
    </message>
    <message>
        <source>Contrast for e&amp;very type</source>
        <translation>Contraste para cada tipo de &amp;visión</translation>
    </message>
    <message>
        <source>%1, as seen with %2</source>
        <translation>%1, visto con %2</translation>
    </message>
</context>
<context>
    <name>MetaWindow</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message numerus="yes">
        <source>%1 tag copied (%n characters)</source>
        <translation>
            <numerusform>Etiqueta %1 copiada (%n carácter)</numerusform>
            <numerusform>Etiqueta %1 copiada (%n caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste this code into your HTML doc, between the title and body tags.</source>
        <translation>Pegue este código en su documento HTML, entre las etiquetas TITLE y BODY.</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>“%1” was not read: %2 Nothing was changed.</source>
        <translation>No se leyó «%1»: %2 No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ese archivo no existe.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>no se puede leer.</translation>
    </message>
    <message>
        <source>it is not a regular file: a folder, device, pipe or socket is in its place.</source>
        <translation>no es un archivo normal: en su lugar hay una carpeta, un dispositivo, una tubería o un socket.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any page needs.</source>
        <translation>ocupa más de %1 MB, más de lo que necesita cualquier página.</translation>
    </message>
    <message>
        <source>it was not read to its end within %1 seconds.</source>
        <translation>no se leyó hasta el final en %1 segundos.</translation>
    </message>
    <message>
        <source>Pages and style sheets (*.html *.htm *.css);;All files (*)</source>
        <translation>Páginas y hojas de estilo (*.html *.htm *.css);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <source>Colours taken:</source>
        <translation>Colores tomados:</translation>
    </message>
    <message>
        <source>Light scheme</source>
        <translation>Esquema claro</translation>
    </message>
    <message>
        <source>Dark scheme, from %1</source>
        <translation>Esquema oscuro, de %1</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Enlace visitado</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Enlace activo</translation>
    </message>
    <message>
        <source>Focus ring</source>
        <translation>Anillo de foco</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>browser default</source>
        <translation>valor predeterminado del navegador</translation>
    </message>
    <message>
        <source>as the program wrote it</source>
        <translation>tal como lo escribió el programa</translation>
    </message>
    <message>
        <source>from %1 (line %2)</source>
        <translation>de %1 (línea %2)</translation>
    </message>
    <message>
        <source>from %1 (line %2 of %3)</source>
        <translation>de %1 (línea %2 de %3)</translation>
    </message>
    <message>
        <source>from style=&quot;&quot; on %1</source>
        <translation>de style=&quot;&quot; en %1</translation>
    </message>
    <message>
        <source>from the BODY tag&apos;s %1</source>
        <translation>del atributo %1 de la etiqueta BODY</translation>
    </message>
    <message>
        <source>%1: not set by the text; %2 was chosen to stand out on this scheme</source>
        <translation>%1: el texto no lo define; se eligió %2 para que destaque en este esquema</translation>
    </message>
    <message>
        <source>it has transparency and was painted over the background</source>
        <translation>tiene transparencia y se pintó sobre el fondo</translation>
    </message>
    <message>
        <source>it lies outside sRGB and was brought into it</source>
        <translation>está fuera de sRGB y se llevó a su interior</translation>
    </message>
    <message>
        <source>the background is an image or gradient; its fallback colour was taken</source>
        <translation>el fondo es una imagen o un degradado; se tomó su color de reserva</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not followed: %1. Only local sheets linked from a file are read.</source>
        <translation>No seguido: %1. Solo se leen las hojas locales enlazadas desde un archivo.</translation>
    </message>
    <message>
        <source>Not fetched: %1. Nothing is ever fetched from the network.</source>
        <translation>No descargado: %1. Nunca se descarga nada de la red.</translation>
    </message>
    <message>
        <source>Linked sheet read: %1.</source>
        <translation>Hoja enlazada leída: %1.</translation>
    </message>
    <message>
        <source>Linked sheet not read: %1 (missing, too large, or not a regular file).</source>
        <translation>Hoja enlazada no leída: %1 (falta, es demasiado grande o no es un archivo normal).</translation>
    </message>
    <message>
        <source>Looked for: a colour; a BODY tag with its colours; in style sheets and &lt;style&gt; elements, the background and colour of html, :root and body, and the colours of a, a:link, a:visited, a:active and a:focus-visible; style=&quot;&quot; on html and body.</source>
        <translation>Se buscó: un color; una etiqueta BODY con sus colores; en hojas de estilo y elementos &lt;style&gt;, el fondo y el color de html, :root y body, y los colores de a, a:link, a:visited, a:active y a:focus-visible; style=&quot;&quot; en html y body.</translation>
    </message>
    <message>
        <source>Not understood: “%1”.</source>
        <translation>No se entendió: «%1».</translation>
    </message>
    <message>
        <source>The clipboard holds no colour, BODY tag or page colours.</source>
        <translation>El portapapeles no contiene ningún color, etiqueta BODY ni colores de página.</translation>
    </message>
    <message>
        <source>The file holds no BODY tag or page colours.</source>
        <translation>El archivo no contiene ninguna etiqueta BODY ni colores de página.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Ver&amp;de:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Añadir a los colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Tomar un color de la &amp;pantalla</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>RecentColourSets</name>
    <message>
        <source>Background %1, text %2, link %3, visited link %4, active link %5</source>
        <translation>Fondo %1, texto %2, enlace %3, enlace visitado %4, enlace activo %5</translation>
    </message>
</context>
<context>
    <name>ScreenColourPick</name>
    <message>
        <source>Pick cancelled: nothing was changed.</source>
        <translation>Selección cancelada: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The desktop sent no usable colour. Nothing was changed.</source>
        <translation>El escritorio no envió ningún color utilizable. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The desktop did not answer within a minute, so the pick was given up. Nothing was changed.</source>
        <translation>El escritorio no respondió en un minuto, así que se abandonó la selección. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and it offers no colour picker of its own.</source>
        <translation>Tomar colores de la pantalla no es posible aquí: este escritorio no deja que ningún programa lea la pantalla y no ofrece un selector de color propio.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and there is no session bus to reach its colour picker on.</source>
        <translation>Tomar colores de la pantalla no es posible aquí: este escritorio no deja que ningún programa lea la pantalla, y no hay un bus de sesión para llegar a su selector de color.</translation>
    </message>
    <message>
        <source>Screen picking is not available here: this desktop lets no program read the screen, and the session bus that would reach its colour picker was set aside at start-up (%1).</source>
        <translation>Tomar colores de la pantalla no es posible aquí: este escritorio no deja que ningún programa lea la pantalla, y el bus de sesión que llegaría a su selector de color se dejó de lado al arrancar (%1).</translation>
    </message>
</context>
<context>
    <name>SettingsNotKeptMessage</name>
    <message>
        <source>Settings not kept</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>Could not save %1 in the file
%2

%3

The colours and every copy work as before, but %1 are kept only until the program ends.</source>
        <translation>No se pudieron guardar %1 en el archivo
%2

%3

Los colores y cada copia funcionan como antes, pero %1 solo se conservan hasta que termine el programa.</translation>
    </message>
    <message>
        <source>There is no configuration folder to keep settings in: neither HOME nor XDG_CONFIG_HOME is set, so nothing is written to disk.

The colours and every copy work as before, but the recent colour sets and the remembered switches are kept only until the program ends.</source>
        <translation>No hay ninguna carpeta de configuración donde guardar los ajustes: no está definida ni HOME ni XDG_CONFIG_HOME, así que no se escribe nada en el disco.

Los colores y cada copia funcionan como antes, pero los juegos de colores recientes y las opciones recordadas solo se conservan hasta que termine el programa.</translation>
    </message>
    <message>
        <source>the recent colour sets</source>
        <translation>los juegos de colores recientes</translation>
    </message>
    <message>
        <source>the remembered switches (contrast bands, sliders in OKLCH)</source>
        <translation>las opciones recordadas (bandas de contraste, deslizadores en OKLCH)</translation>
    </message>
    <message>
        <source>It is not a regular file: a folder, a pipe or a device.</source>
        <translation>No es un archivo normal: es una carpeta, una tubería o un dispositivo.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>Its lock file is not a regular file.</source>
        <translation>Su archivo de bloqueo no es un archivo normal.</translation>
    </message>
    <message>
        <source>Its lock file is held by another program, or is stale and cannot be removed.</source>
        <translation>Su archivo de bloqueo lo tiene otro programa, o está obsoleto y no se puede eliminar.</translation>
    </message>
    <message>
        <source>The folder is on a read-only file system.</source>
        <translation>La carpeta está en un sistema de archivos de solo lectura.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>La carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>You have no permission to write in the folder.</source>
        <translation>No tiene permiso para escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The system did not say why it could not be written.</source>
        <translation>El sistema no indicó por qué no se pudo escribir.</translation>
    </message>
</context>
<context>
    <name>TopicBrowser</name>
    <message>
        <source>No more headings</source>
        <translation>No hay más encabezados</translation>
    </message>
    <message>
        <source>No earlier headings</source>
        <translation>No hay encabezados anteriores</translation>
    </message>
    <message>
        <source>%1, heading level %2</source>
        <translation>%1, encabezado de nivel %2</translation>
    </message>
</context>
</TS>
