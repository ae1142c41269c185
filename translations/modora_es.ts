<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AudioCapture</name>
    <message>
        <source>No capture device (microphone or line in) found.</source>
        <translation>No se encontró ningún dispositivo de captura (micrófono o entrada de línea).</translation>
    </message>
    <message>
        <source>The capture device %1 cannot be opened.</source>
        <translation>No se puede abrir el dispositivo de captura %1.</translation>
    </message>
    <message>
        <source>The chosen capture device (%1) is not there; listening to the default device.</source>
        <translation>El dispositivo de captura elegido (%1) no está; se escucha el dispositivo predeterminado.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Modora</source>
        <translation>Acerca de Modora</translation>
    </message>
    <message>
        <source>Modora Version 2.0</source>
        <translation>Modora versión 2.0</translation>
    </message>
    <message>
        <source>Scales and patterns for the guitar neck.
Free to use for teaching and practice.</source>
        <translation>Escalas y patrones para el mástil de la guitarra.
De uso libre para la enseñanza y la práctica.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CChordCheckDialog</name>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>Pass with &amp;60 % of the strings</source>
        <translation>Aprobado con el &amp;60 % de las cuerdas</translation>
    </message>
    <message>
        <source>Check My Chord</source>
        <translation>Comprobar mi acorde</translation>
    </message>
    <message>
        <source>Check My Chord: press Listen and strum the chord shown, one note a string as Play the Chord sounds it. Modora says for each string whether it rang right, is missing, or is wrong (and which note it heard there), and whether the chord passed: with all its strings, or with at least 60 % of them when the box is checked (kept in the preferences).</source>
        <translation>Comprobar mi acorde: pulse Escuchar y rasguee el acorde mostrado, una nota por cuerda, tal como «Tocar el acorde» lo hace sonar. Modora dice de cada cuerda si sonó bien, si falta o si está mal (y qué nota oyó en ella), y si el acorde está aprobado: con todas sus cuerdas, o con al menos el 60 % cuando la casilla está marcada (se guarda en las preferencias).</translation>
    </message>
    <message>
        <source>Strings of the chord</source>
        <translation>Cuerdas del acorde</translation>
    </message>
    <message>
        <source>Listen for the chord</source>
        <translation>Escuchar el acorde</translation>
    </message>
    <message>
        <source>Pass with 60 % of the strings: the chord passes when at least 60 % of its strings ring right; unchecked, every string must.</source>
        <translation>Aprobado con el 60 % de las cuerdas: el acorde está aprobado cuando al menos el 60 % de sus cuerdas suenan bien; sin marcar, todas deben sonar bien.</translation>
    </message>
    <message>
        <source>Chord verdict</source>
        <translation>Veredicto del acorde</translation>
    </message>
    <message>
        <source>Choose a chord in View &gt; Chords of the Key first.</source>
        <translation>Elija primero un acorde en Ver &gt; Acordes de la tonalidad.</translation>
    </message>
    <message>
        <source>Strum %1:</source>
        <translation>Rasguee %1:</translation>
    </message>
    <message>
        <source>String %1, fret %2: %3</source>
        <translation>Cuerda %1, traste %2: %3</translation>
    </message>
    <message>
        <source>Listening: strum the chord</source>
        <translation>Escuchando: rasguee el acorde</translation>
    </message>
    <message>
        <source>rang right</source>
        <translation>sonó bien</translation>
    </message>
    <message>
        <source>wrong, heard %1</source>
        <translation>mal, se oyó %1</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>String %1, fret %2: %3 %4</source>
        <translation>Cuerda %1, traste %2: %3 %4</translation>
    </message>
    <message>
        <source>Passed: %1 of %2 strings rang right</source>
        <translation>Aprobado: %1 de %2 cuerdas sonaron bien</translation>
    </message>
    <message>
        <source>Not yet: %1 of %2 strings rang right</source>
        <translation>Todavía no: %1 de %2 cuerdas sonaron bien</translation>
    </message>
    <message>
        <source>Chord verdict: %1</source>
        <translation>Veredicto del acorde: %1</translation>
    </message>
</context>
<context>
    <name>CDlgChords</name>
    <message>
        <source>Chords of the Key</source>
        <translation>Acordes de la tonalidad</translation>
    </message>
    <message>
        <source>&amp;Mark the tones of this chord inside the pattern:</source>
        <translation>&amp;Marcar las notas de este acorde dentro del patrón:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Chords of the Key: the triads and seventh chords built in thirds on every degree of the shown scale, counted from the shown mode&apos;s key note and spelled as the key spells them (pentatonic and blues show those of their major or natural minor). The chord chosen has its tones marked among the pattern&apos;s notes: the root a square labelled R, the third, fifth and seventh circles labelled 3, 5 and 7 with their flats or sharps; the other notes of the pattern are passing notes, drawn as small bars. Kept until the program ends, never in the settings file.</source>
        <translation>Acordes de la tonalidad: las tríadas y los acordes de séptima construidos por terceras sobre cada grado de la escala mostrada, contados desde la tónica del modo mostrado y escritos como la tonalidad los escribe (la pentatónica y el blues muestran los de su escala mayor o menor natural). El acorde elegido tiene sus notas marcadas entre las del patrón: la fundamental con un cuadrado marcado R, la tercera, la quinta y la séptima con círculos marcados 3, 5 y 7 con sus bemoles o sostenidos; las demás notas del patrón son notas de paso, dibujadas como pequeñas barras. Se conserva hasta que termina el programa, nunca en el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>CDlgConfig</name>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores por defecto</translation>
    </message>
    <message>
        <source>Guitar Info</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Fret Color</source>
        <translation>Color de los trastes</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>String Color</source>
        <translation>Color de las cuerdas</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Number of frets:</source>
        <translation>Número de trastes:</translation>
    </message>
    <message>
        <source>Show fret markers</source>
        <translation>Mostrar marcas de trastes</translation>
    </message>
    <message>
        <source>Key Note Display Info</source>
        <translation>Visualización de las tónicas</translation>
    </message>
    <message>
        <source>Key note shape:</source>
        <translation>Forma de la tónica:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Non Key Note Display Info</source>
        <translation>Visualización de las demás notas</translation>
    </message>
    <message>
        <source>Non key note shape:</source>
        <translation>Forma de las demás notas:</translation>
    </message>
    <message>
        <source>Note Display</source>
        <translation>Visualización de notas</translation>
    </message>
    <message>
        <source>Show note names</source>
        <translation>Mostrar nombres de notas</translation>
    </message>
    <message>
        <source>Show fingerings</source>
        <translation>Mostrar digitaciones</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Hilite Back</source>
        <translation>Fondo resaltado</translation>
    </message>
    <message>
        <source>Hilite Text </source>
        <translation>Texto resaltado </translation>
    </message>
    <message>
        <source>Number of frets</source>
        <translation>Número de trastes</translation>
    </message>
</context>
<context>
    <name>CDlgPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>CDlgSpeedTrainer</name>
    <message>
        <source>&amp;Raise the tempo while playing</source>
        <translation>&amp;Subir el tempo mientras suena</translation>
    </message>
    <message>
        <source>Speed Trainer</source>
        <translation>Entrenador de tempo</translation>
    </message>
    <message>
        <source>When checked, playing gets faster by itself: after every given number of passes through the notes to play (up and back down) the tempo rises by the step, up to the highest tempo. The slider and the BPM box follow. Stop ends the training and brings back the tempo it started from; a tempo you set while playing is where it goes on from.</source>
        <translation>Marcado, la reproducción se acelera sola: tras cada número dado de pasadas por las notas que tocar (subiendo y volviendo a bajar) el tempo sube el paso, hasta el tempo máximo. El deslizador y la casilla BPM lo siguen. Detener termina el entrenamiento y recupera el tempo inicial; un tempo ajustado mientras suena es desde donde sigue.</translation>
    </message>
    <message>
        <source>How many beats per minute the tempo rises at each step, 1 to 100.</source>
        <translation>Cuántos pulsos por minuto sube el tempo en cada paso, de 1 a 100.</translation>
    </message>
    <message>
        <source>How many whole passes through the notes to play (up and back down) are played at each tempo before it rises.</source>
        <translation>Cuántas pasadas completas por las notas que tocar (subiendo y volviendo a bajar) se tocan en cada tempo antes de que suba.</translation>
    </message>
    <message>
        <source>The tempo rises no further than this, 40 to 600 beats per minute.</source>
        <translation>El tempo no sube más allá de esto, de 40 a 600 pulsos por minuto.</translation>
    </message>
    <message>
        <source>Tempo &amp;step:</source>
        <translation>&amp;Paso de tempo:</translation>
    </message>
    <message>
        <source>&amp;Passes per step:</source>
        <translation>&amp;Pasadas por paso:</translation>
    </message>
    <message>
        <source>&amp;Highest tempo:</source>
        <translation>Tempo &amp;máximo:</translation>
    </message>
</context>
<context>
    <name>CDlgTuning</name>
    <message>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <source>(as written below)</source>
        <translation>(como se indica abajo)</translation>
    </message>
    <message>
        <source>A tuning to start from: Standard, drop and open tunings, half and whole step down, 7- and 8-string guitars, 4- and 5-string basses, baritone. Its notes fill the lines below, where any string can be changed.</source>
        <translation>Una afinación de partida: estándar, drop y afinaciones abiertas, medio tono o un tono más grave, guitarras de 7 y 8 cuerdas, bajos de 4 y 5 cuerdas, barítono. Sus notas llenan las líneas de abajo, donde puede cambiarse cualquier cuerda.</translation>
    </message>
    <message>
        <source>How many strings the instrument has, 4 to 8.</source>
        <translation>Cuántas cuerdas tiene el instrumento, de 4 a 8.</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinida:</translation>
    </message>
    <message>
        <source>&amp;Strings:</source>
        <translation>&amp;Cuerdas:</translation>
    </message>
    <message>
        <source>The open note of this string with its octave, such as E2, F#1 or Eb4. The lines go from the lowest string (the thickest) up to the highest.</source>
        <translation>La nota al aire de esta cuerda con su octava, como E2, F#1 o Eb4. Las líneas van de la cuerda más grave (la más gruesa) a la más aguda.</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>La más grave:</translation>
    </message>
    <message>
        <source>String %1 up:</source>
        <translation>Cuerda %1 hacia arriba:</translation>
    </message>
    <message>
        <source>%1 goes above G9, the highest MIDI note (127): its highest string, %2, reaches MIDI note %3 at fret %4. On %4 frets the highest string can be at most %5.</source>
        <translation>%1 sobrepasa G9, la nota MIDI más alta (127): su cuerda más aguda, %2, alcanza la nota MIDI %3 en el traste %4. Con %4 trastes, la cuerda más aguda puede ser como mucho %5.</translation>
    </message>
    <message>
        <source>%1 goes below C-1, the lowest MIDI note (0).</source>
        <translation>%1 baja de C-1, la nota MIDI más grave (0).</translation>
    </message>
</context>
<context>
    <name>CInputPage</name>
    <message>
        <source>Capture device</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>Default device</source>
        <translation>Dispositivo predeterminado</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Input level: how loud the chosen device hears you while this page is open; play a note and the bar should rise well above the quiet level, without reaching the end.</source>
        <translation>Nivel de entrada: con qué volumen le oye el dispositivo elegido mientras esta página está abierta; toque una nota y la barra debería subir bastante por encima del nivel de silencio, sin llegar al final.</translation>
    </message>
    <message>
        <source>MIDI input port</source>
        <translation>Puerto de entrada MIDI</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Raise the tempo only after a clean pass</source>
        <translation>Subir el tempo solo tras una pasada limpia</translation>
    </message>
    <message>
        <source>With the speed trainer on, a check raises the tempo by the trainer&apos;s step only after a pass with every note right.</source>
        <translation>Con el entrenador de tempo activo, una comprobación sube el tempo el paso del entrenador solo tras una pasada con todas las notas correctas.</translation>
    </message>
    <message>
        <source>Lower it by a step after a pass with mistakes</source>
        <translation>Bajarlo un paso tras una pasada con errores</translation>
    </message>
    <message>
        <source>With the speed trainer on, a check lowers the tempo by the trainer&apos;s step after a pass with a note wrong, late, early or missed.</source>
        <translation>Con el entrenador de tempo activo, una comprobación baja el tempo el paso del entrenador tras una pasada con una nota errónea, tarde, adelantada o perdida.</translation>
    </message>
    <message>
        <source>&amp;Capture device:</source>
        <translation>Dispositivo de &amp;captura:</translation>
    </message>
    <message>
        <source>Input level:</source>
        <translation>Nivel de entrada:</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>Entrada &amp;MIDI:</translation>
    </message>
    <message>
        <source>Capture device: the microphone or guitar audio interface Check My Playing listens to; the desktop&apos;s default one unless another is chosen. If the chosen one is not there when listening starts, the default one is used, and a line says so.</source>
        <translation>Dispositivo de captura: el micrófono o la interfaz de audio para guitarra que escucha «Comprobar mi interpretación»; el predeterminado del escritorio, salvo que se elija otro. Si el elegido no está cuando empieza la escucha, se usa el predeterminado y una línea lo indica.</translation>
    </message>
    <message>
        <source>MIDI input port: a MIDI guitar or keyboard on the ALSA sequencer; its notes need no detection. With a port chosen, Check My Playing and the quiz&apos;s Play this note listen to it alone, on any channel, and the capture device stays closed; the port is opened only while they listen. None: listen to the capture device.</source>
        <translation>Puerto de entrada MIDI: una guitarra o un teclado MIDI en el secuenciador ALSA; sus notas no necesitan detección. Con un puerto elegido, «Comprobar mi interpretación» y «Tocar esta nota» del cuestionario solo lo escuchan a él, en cualquier canal, y el dispositivo de captura queda cerrado; el puerto solo está abierto mientras escuchan. Ninguno: escuchar el dispositivo de captura.</translation>
    </message>
</context>
<context>
    <name>CKivra01App</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Capo</source>
        <translation>Cejilla</translation>
    </message>
    <message>
        <source>Capo on fret (0 for none):</source>
        <translation>Cejilla en el traste (0 para ninguna):</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 files could not be opened:
%2</source>
        <translation>No se pudieron abrir %1 archivos:
%2</translation>
    </message>
    <message>
        <source>
and %1 more.</source>
        <translation>
y %1 más.</translation>
    </message>
    <message>
        <source>

The first:
</source>
        <translation>

El primero:
</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Entrada</translation>
    </message>
    <message>
        <source>Export Practice Log</source>
        <translation>Exportar el registro de práctica</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the practice log</source>
        <translation>Se rehúsa escribir %1: es el registro de práctica</translation>
    </message>
    <message>
        <source>Cannot read the practice log (%1)</source>
        <translation>No se puede leer el registro de práctica (%1)</translation>
    </message>
</context>
<context>
    <name>CKivra01Doc</name>
    <message>
        <source>%1
The file gives %2 as %3, which Modora cannot use.</source>
        <translation>%1
El archivo indica %3 para %2, que Modora no puede usar.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Cannot find this file.</source>
        <translation>No se encuentra este archivo.</translation>
    </message>
    <message>
        <source>This is not a settings file but a folder or a device.</source>
        <translation>No es un archivo de ajustes sino una carpeta o un dispositivo.</translation>
    </message>
    <message>
        <source>Cannot open this file: %1</source>
        <translation>No se puede abrir este archivo: %1</translation>
    </message>
    <message>
        <source>Cannot read this file: %1</source>
        <translation>No se puede leer este archivo: %1</translation>
    </message>
    <message>
        <source>%1
Cannot save this file: %2</source>
        <translation>%1
No se puede guardar este archivo: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>CKivra01View</name>
    <message>
        <source>Scale Display Info</source>
        <translation>Visualización de la escala</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Tonalidad:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patrón:</translation>
    </message>
    <message>
        <source>Scale Type:</source>
        <translation>Tipo de escala:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>View non active scale notes</source>
        <translation>Ver las notas inactivas de la escala</translation>
    </message>
    <message>
        <source>Play Control</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>All Notes Off</source>
        <translation>Todas las notas apagadas</translation>
    </message>
    <message>
        <source>All Notes On</source>
        <translation>Todas las notas encendidas</translation>
    </message>
    <message>
        <source>The key: one of the fifteen major key signatures. Every note on the neck is spelled as this key spells it.</source>
        <translation>La tonalidad: una de las quince armaduras mayores. Cada nota del mástil se escribe como la escribe esta tonalidad.</translation>
    </message>
    <message>
        <source>The fingering pattern to show: five CAGED, the 3 per string and two Horizontal patterns. It is placed where it sounds the key.</source>
        <translation>El patrón de digitación que mostrar: cinco CAGED, los de 3 por cuerda y dos horizontales. Se coloca donde suena la tonalidad.</translation>
    </message>
    <message>
        <source>The scale type. The mode list works with Major only.</source>
        <translation>El tipo de escala. La lista de modos solo sirve con Mayor.</translation>
    </message>
    <message>
        <source>The mode of the major scale: which note of the scale is drawn as the key note. The notes themselves stay the same. Scale Info shows a mode other than Ionian from its own key note too, and View &gt; Interval Labels counts the intervals from it.</source>
        <translation>El modo de la escala mayor: qué nota de la escala se dibuja como tónica. Las notas siguen siendo las mismas. Información de la escala muestra también un modo distinto del jónico desde su propia tónica, y Ver &gt; Etiquetas de intervalos cuenta los intervalos desde ella.</translation>
    </message>
    <message>
        <source>Plays the notes from From to To up and back down, over and over, highlighting each note as it sounds.</source>
        <translation>Toca las notas de Desde a Hasta subiendo y volviendo a bajar, una y otra vez, resaltando cada nota mientras suena.</translation>
    </message>
    <message>
        <source>Stops playing and silences every note.</source>
        <translation>Detiene la reproducción y silencia todas las notas.</translation>
    </message>
    <message>
        <source>The tempo, from 40 (Slow) to 600 (Fast) beats per minute. It takes effect when you let go of the slider.</source>
        <translation>El tempo, de 40 (Lento) a 600 (Rápido) pulsos por minuto. Se aplica al soltar el deslizador.</translation>
    </message>
    <message>
        <source>The tempo in beats per minute, 40 to 600: type a number.</source>
        <translation>El tempo en pulsos por minuto, de 40 a 600: escriba un número.</translation>
    </message>
    <message>
        <source>The first note of the pattern to play, counted from the lowest.</source>
        <translation>La primera nota del patrón que tocar, contando desde la más grave.</translation>
    </message>
    <message>
        <source>The last note of the pattern to play.</source>
        <translation>La última nota del patrón que tocar.</translation>
    </message>
    <message>
        <source>The guitar sound to play with; it applies from the next note.</source>
        <translation>El sonido de guitarra con el que tocar; se aplica desde la siguiente nota.</translation>
    </message>
    <message>
        <source>The guitar neck: key notes in the key-note shape and colours, the other notes of the pattern in the non-key shape and colours. View &gt; Left-Handed Neck mirrors it, the nut on the right.</source>
        <translation>El mástil de guitarra: las tónicas con la forma y los colores de tónica, las demás notas del patrón con los de las demás notas. Ver &gt; Mástil para zurdos lo refleja, la cejuela a la derecha.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create timer</source>
        <translation>Error: no se puede crear el temporizador</translation>
    </message>
    <message>
        <source>Hide non active scale notes</source>
        <translation>Ocultar las notas inactivas de la escala</translation>
    </message>
    <message>
        <source>The key the scale and the neck&apos;s notes are spelled in</source>
        <translation>La tonalidad en la que se escriben la escala y las notas del mástil</translation>
    </message>
    <message>
        <source>The fingering pattern shown on the neck</source>
        <translation>El patrón de digitación mostrado en el mástil</translation>
    </message>
    <message>
        <source>The scale type</source>
        <translation>El tipo de escala</translation>
    </message>
    <message>
        <source>The mode: which note of the scale is the key note</source>
        <translation>El modo: qué nota de la escala es la tónica</translation>
    </message>
    <message>
        <source>The first note of the pattern to play</source>
        <translation>La primera nota del patrón que tocar</translation>
    </message>
    <message>
        <source>The last note of the pattern to play</source>
        <translation>La última nota del patrón que tocar</translation>
    </message>
    <message>
        <source>The guitar sound to play with</source>
        <translation>El sonido de guitarra con el que tocar</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The tempo, from slow to fast, 40 to 600 beats per minute</source>
        <translation>El tempo, de lento a rápido, de 40 a 600 pulsos por minuto</translation>
    </message>
    <message>
        <source>Beats per minute</source>
        <translation>Pulsos por minuto</translation>
    </message>
    <message>
        <source>The tempo in beats per minute, 40 to 600</source>
        <translation>El tempo en pulsos por minuto, de 40 a 600</translation>
    </message>
    <message>
        <source>Plays the notes from From to To up and back down</source>
        <translation>Toca las notas de Desde a Hasta subiendo y volviendo a bajar</translation>
    </message>
    <message>
        <source>Stops playing</source>
        <translation>Detiene la reproducción</translation>
    </message>
    <message>
        <source>Scale form</source>
        <translation>Formulario de escala</translation>
    </message>
    <message>
        <source>Pass %1: %2</source>
        <translation>Pasada %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the sound to be ready…</source>
        <translation>Esperando a que el sonido esté listo…</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <translation>Sin sonido: %1</translation>
    </message>
    <message>
        <source>No sound: there is no synthesiser</source>
        <translation>Sin sonido: no hay sintetizador</translation>
    </message>
    <message>
        <source>Test Sound played through %1</source>
        <translation>Prueba de sonido tocada a través de %1</translation>
    </message>
    <message>
        <source>Test Sound played through %1, device %2</source>
        <translation>Prueba de sonido tocada a través de %1, dispositivo %2</translation>
    </message>
    <message>
        <source>capo %1</source>
        <translation>cejilla %1</translation>
    </message>
    <message>
        <source>The MIDI input port %1 cannot be listened to; choose another under Configure &gt; Preferences, Input.</source>
        <translation>No se puede escuchar el puerto de entrada MIDI %1; elija otro en Configurar &gt; Preferencias, Entrada.</translation>
    </message>
    <message>
        <source>The capture device %1 went away, and the check stopped; nothing was judged or logged after it. Connect it again, or choose another under Configure &gt; Preferences, Input.</source>
        <translation>El dispositivo de captura %1 ha desaparecido y la comprobación se ha detenido; después no se ha juzgado ni registrado nada. Vuelva a conectarlo o elija otro en Configurar &gt; Preferencias, Entrada.</translation>
    </message>
    <message>
        <source>The audio driver %1 did not open; playing through %2</source>
        <translation>El controlador de audio %1 no se abrió; se toca a través de %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Set Printout Active Screen</source>
        <translation>Impresión: pantalla activa</translation>
    </message>
    <message>
        <source>Set Printout Pattern Group B+W</source>
        <translation>Impresión: grupo de patrones B/N</translation>
    </message>
    <message>
        <source>Set Printout Pattern Group Color</source>
        <translation>Impresión: grupo de patrones en color</translation>
    </message>
    <message>
        <source>Print mode 2</source>
        <translation>Modo de impresión 2</translation>
    </message>
    <message>
        <source>Print mode 3</source>
        <translation>Modo de impresión 3</translation>
    </message>
    <message>
        <source>Print Pattern Groups in the Current Key</source>
        <translation>Imprimir los grupos de patrones en la tonalidad actual</translation>
    </message>
    <message>
        <source>Print Headings</source>
        <translation>Imprimir encabezados</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Scale Info</source>
        <translation>&amp;Información de la escala</translation>
    </message>
    <message>
        <source>All Scale Notes</source>
        <translation>Todas las notas de la escala</translation>
    </message>
    <message>
        <source>&amp;Guitar Neck</source>
        <translation>&amp;Mástil de guitarra</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>&amp;About Modora...</source>
        <translation>&amp;Acerca de Modora...</translation>
    </message>
    <message>
        <source>View details on current scale</source>
        <translation>Ver detalles de la escala actual</translation>
    </message>
    <message>
        <source>Set display characteristics of the guitar neck</source>
        <translation>Ajustar la visualización del mástil de guitarra</translation>
    </message>
    <message>
        <source>Print the active scale set</source>
        <translation>Imprimir la escala activa</translation>
    </message>
    <message>
        <source>Print preview the active scale set</source>
        <translation>Vista previa de la escala activa</translation>
    </message>
    <message>
        <source>Print pattern groups placed and named in the key shown</source>
        <translation>Imprimir los grupos de patrones colocados y nombrados en la tonalidad mostrada</translation>
    </message>
    <message>
        <source>When checked, a pattern-group printout shows every pattern in the key on screen, placed where the form places it; a pattern that does not fit the neck there is left out. When not checked, the sheet is in G.</source>
        <translation>Marcado, una impresión de grupo de patrones muestra cada patrón en la tonalidad de la pantalla, colocado donde lo coloca el formulario; un patrón que no cabe allí en el mástil se omite. Sin marcar, la hoja está en G.</translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above each neck</source>
        <translation>Imprimir tonalidad, tipo de escala, modo y patrón encima de cada mástil</translation>
    </message>
    <message>
        <source>When checked, every printed neck has a line above it naming the key, scale type, mode and pattern, for example &quot;E Major (Ionian), CAGED 3&quot;. No neck moves for it.</source>
        <translation>Marcado, cada mástil impreso tiene encima una línea con la tonalidad, el tipo de escala, el modo y el patrón, por ejemplo &quot;E Major (Ionian), CAGED 3&quot;. Ningún mástil se mueve por ello.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Left-Handed Neck</source>
        <translation>Mástil para zurdos</translation>
    </message>
    <message>
        <source>Interval Labels</source>
        <translation>Etiquetas de intervalos</translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player, the nut on the right</source>
        <translation>Dibujar el mástil para zurdos, la cejuela a la derecha</translation>
    </message>
    <message>
        <source>Left-Handed Neck: the neck is drawn mirrored, the nut on the right and the frets, fret markers and notes mirrored with it; the strings keep their order and the text reads as usual. Screen, printouts and picture exports follow. Kept in the program&apos;s preferences.</source>
        <translation>Mástil para zurdos: el mástil se dibuja en espejo, la cejuela a la derecha y los trastes, marcas y notas reflejados con él; las cuerdas conservan su orden y el texto se lee como siempre. La pantalla, las impresiones y las imágenes exportadas lo siguen. Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Label every note with its interval from the key note of the shown mode</source>
        <translation>Etiquetar cada nota con su intervalo desde la tónica del modo mostrado</translation>
    </message>
    <message>
        <source>Interval Labels: every marked note shows its interval from the key note of the shown mode (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), spelled as the scale&apos;s own degrees. While on, it takes the place of the Note Display choice of the Configuration dialog on screen, in printouts and exports; the settings file keeps its own choice. Kept in the program&apos;s preferences.</source>
        <translation>Etiquetas de intervalos: cada nota marcada muestra su intervalo desde la tónica del modo mostrado (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), nombrado según los grados de la escala. Mientras están activas, sustituyen la elección de visualización de notas del diálogo Configuración en pantalla, en impresiones y exportaciones; el archivo de ajustes conserva su propia elección. Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Afinación…</translation>
    </message>
    <message>
        <source>Choose the guitar&apos;s tuning and number of strings</source>
        <translation>Elegir la afinación y el número de cuerdas de la guitarra</translation>
    </message>
    <message>
        <source>Tuning: the instrument the patterns are placed on, a preset (drop D, DADGAD, open tunings, half or whole step down, 7- and 8-string, bass, baritone) or 4 to 8 strings written note by note from the lowest. The neck shows as many strings, their names at the nut; the patterns keep their position, the strings tuned as in standard keep the standard notes, and playing and every export sound the real pitch. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Afinación: el instrumento sobre el que se colocan los patrones, una predefinida (drop D, DADGAD, afinaciones abiertas, medio tono o un tono más grave, 7 y 8 cuerdas, bajo, barítono) o de 4 a 8 cuerdas escritas nota a nota desde la más grave. El mástil muestra tantas cuerdas, con su nombre en la cejuela; los patrones conservan su posición, las cuerdas afinadas como en la estándar conservan las notas estándar, y la reproducción y cada exportación suenan a la altura real. Se guarda en las preferencias del programa, no en el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Capo…</source>
        <translation>Cejilla…</translation>
    </message>
    <message>
        <source>Put a capo on a fret, or take it off</source>
        <translation>Poner una cejilla en un traste, o quitarla</translation>
    </message>
    <message>
        <source>Capo: a capo on fret 1 to 12, or none (0). It is drawn across the neck; every note of a pattern lies at or above it, a note on its fret sounding as the open string, and a pattern that cannot is moved an octave or refused. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Cejilla: una cejilla en el traste 1 a 12, o ninguna (0). Se dibuja a lo ancho del mástil; cada nota de un patrón queda en su traste o por encima, una nota en su traste suena como la cuerda al aire, y un patrón que no lo permite se desplaza una octava o se rechaza. Se guarda en las preferencias del programa, no en el archivo de ajustes.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Speed Trainer…</source>
        <translation>Entrenador de tempo…</translation>
    </message>
    <message>
        <source>Raise the tempo step by step while playing</source>
        <translation>Subir el tempo paso a paso mientras suena</translation>
    </message>
    <message>
        <source>Speed Trainer: sets up a training in which playing gets faster by itself. While it is on, after every given number of passes through the notes to play (up and back down) the tempo rises by the given step, up to the highest tempo; the slider and the BPM box show it rising. Stop ends the training and brings back the tempo it started from. A MIDI export holds the passes up to the highest tempo. Kept in the program&apos;s preferences.</source>
        <translation>Entrenador de tempo: prepara un entrenamiento en el que la reproducción se acelera sola. Mientras está activo, tras cada número dado de pasadas por las notas que tocar (subiendo y volviendo a bajar) el tempo sube el paso dado, hasta el tempo máximo; el deslizador y la casilla BPM muestran la subida. Detener termina el entrenamiento y recupera el tempo inicial. Una exportación MIDI contiene las pasadas hasta el tempo máximo. Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Count-In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>2 Clicks</source>
        <translation>2 clics</translation>
    </message>
    <message>
        <source>4 Clicks</source>
        <translation>4 clics</translation>
    </message>
    <message>
        <source>Click on Every Step</source>
        <translation>Clic en cada paso</translation>
    </message>
    <message>
        <source>Sound a click with every note</source>
        <translation>Sonar un clic con cada nota</translation>
    </message>
    <message>
        <source>Click on Every Step: a click (a side stick on the General MIDI percussion channel) sounds with every note played, in time with it; the guitar&apos;s notes are unchanged. A MIDI export holds the clicks too. Kept in the program&apos;s preferences.</source>
        <translation>Clic en cada paso: con cada nota que suena se oye un clic (un side stick en el canal de percusión General MIDI), a tempo; las notas de la guitarra no cambian. Una exportación MIDI también contiene los clics. Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Scale info</source>
        <translation>Información de la escala</translation>
    </message>
    <message>
        <source>Config guitar</source>
        <translation>Configurar la guitarra</translation>
    </message>
    <message>
        <source>View scale notes - 1 or all</source>
        <translation>Ver notas de la escala: una o todas</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>Set the program&apos;s own preferences: the sound, the input and more</source>
        <translation>Ajustar las preferencias propias del programa: el sonido, la entrada y más</translation>
    </message>
    <message>
        <source>The program&apos;s preferences that need more than a check mark, a page each. They are kept with the program, not in the settings file; OK keeps every page&apos;s choices, Cancel none.</source>
        <translation>Las preferencias del programa que necesitan más que una casilla, cada una en su página. Se guardan con el programa, no en el archivo de ajustes; Aceptar conserva lo elegido en todas las páginas, Cancelar nada.</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progreso…</translation>
    </message>
    <message>
        <source>Progress: plots from the practice log, which keeps every run from Play to Stop (key, scale type, mode, pattern, tuning, the tempo of each pass) and the quiz&apos;s answers: the highest clean tempo of each pattern day by day, the minutes practised per day and the patterns left longest. Export CSV writes the whole log for a spreadsheet. The log is practice.sqlite in your data folder.</source>
        <translation>Progreso: gráficos del registro de práctica, que guarda cada sesión de Tocar a Detener (tonalidad, tipo de escala, modo, patrón, afinación, el tempo de cada pasada) y las respuestas del cuestionario: el tempo limpio más alto de cada patrón día a día, los minutos practicados por día y los patrones que llevan más tiempo sin practicar. Exportar CSV escribe todo el registro para una hoja de cálculo. El registro es practice.sqlite en su carpeta de datos.</translation>
    </message>
    <message>
        <source>Check My Playing</source>
        <translation>Comprobar mi interpretación</translation>
    </message>
    <message>
        <source>Play along and have each note judged</source>
        <translation>Tocar a la vez y que se juzgue cada nota</translation>
    </message>
    <message>
        <source>Check My Playing: after the count-in, play the notes along with Modora (or to its clicks alone) into the microphone, a guitar audio interface or a MIDI guitar chosen on the Input page of Preferences. Modora listens and marks each note on the neck as it is judged: a green ring with a tick is right; a red square with the note heard is wrong; an orange wedge is late (pointing right) or early (pointing left), more than 80 ms or 30 % of a step off, whichever is smaller; a grey dashed ring with a dash is missed. Step 1 is the first note heard; the others follow at the tempo. After each pass the status bar and the pass report give the counts and the worst notes. Stop ends the check.</source>
        <translation>Comprobar mi interpretación: tras la entrada, toque las notas junto con Modora (o solo con sus clics) en el micrófono, una interfaz de audio para guitarra o una guitarra MIDI elegidos en la página Entrada de Preferencias. Modora escucha y marca cada nota en el mástil según la juzga: un anillo verde con una marca es correcta; un cuadrado rojo con la nota oída es errónea; una cuña naranja va tarde (apuntando a la derecha) o adelantada (apuntando a la izquierda), más de 80 ms o del 30 % de un paso, lo que sea menor; un anillo gris discontinuo con un guion es perdida. El paso 1 es la primera nota oída; las demás siguen al tempo. Tras cada pasada, la barra de estado y el informe de la pasada dan los recuentos y las peores notas. Detener termina la comprobación.</translation>
    </message>
    <message>
        <source>Mute Guitar While Checking</source>
        <translation>Silenciar la guitarra al comprobar</translation>
    </message>
    <message>
        <source>Mute Guitar While Checking: during Check My Playing Modora plays no guitar notes, only a click on every step, so that the microphone hears the player alone. Kept in the program&apos;s preferences.</source>
        <translation>Silenciar la guitarra al comprobar: durante Comprobar mi interpretación, Modora no toca notas de guitarra, solo un clic en cada paso, para que el micrófono oiga solo al intérprete. Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation>Probar el sonido</translation>
    </message>
    <message>
        <source>Play a short arpeggio and show which driver and device played it</source>
        <translation>Tocar un arpegio corto y mostrar qué controlador y qué dispositivo lo tocaron</translation>
    </message>
    <message>
        <source>Test Sound: plays a short arpeggio through the synthesiser and then says in the status bar which audio driver and device played it, or, when nothing can sound, why, with a button to the Sound page of Configure &gt; Preferences.</source>
        <translation>Probar el sonido: toca un arpegio corto con el sintetizador y luego dice en la barra de estado qué controlador de audio y qué dispositivo lo tocaron o, cuando nada puede sonar, por qué, con un botón a la página Sonido de Configurar &gt; Preferencias.</translation>
    </message>
    <message>
        <source>Keep a Practice Log</source>
        <translation>Llevar un registro de práctica</translation>
    </message>
    <message>
        <source>Write every run from Play to Stop into the practice log</source>
        <translation>Escribir cada sesión de Tocar a Detener en el registro de práctica</translation>
    </message>
    <message>
        <source>Keep a Practice Log: every run from Play to Stop, with the tempo of each pass, goes into the practice log (practice.sqlite in your data folder), which View &gt; Progress plots. When not checked, Play writes nothing; the log kept so far stays. Kept in the program&apos;s preferences.</source>
        <translation>Llevar un registro de práctica: cada sesión de Tocar a Detener, con el tempo de cada pasada, va al registro de práctica (practice.sqlite en su carpeta de datos), que Ver &gt; Progreso muestra en gráficos. Sin marcar, Tocar no escribe nada; el registro ya guardado se conserva. Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Quiz…</source>
        <translation>Cuestionario…</translation>
    </message>
    <message>
        <source>Quiz: a note-finding quiz on the neck shown. &quot;Find every C on the G string&quot; is answered by clicking the neck, &quot;name this note&quot; by choosing its name, &quot;play this note&quot; by playing it while the listening check hears the guitar. Choose the strings, the frets and whether only the shown scale&apos;s notes are asked. Answers are timed; notes answered wrong or slowly come up more often, and every answer goes into the practice log.</source>
        <translation>Cuestionario: un cuestionario para encontrar notas en el mástil mostrado. «Encuentre cada C en la cuerda G» se responde haciendo clic en el mástil, «nombre esta nota» eligiendo su nombre, «toque esta nota» tocándola mientras la comprobación por escucha oye la guitarra. Elija las cuerdas, los trastes y si solo se preguntan las notas de la escala mostrada. Las respuestas se cronometran; las notas respondidas mal o despacio salen más a menudo, y cada respuesta va al registro de práctica.</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Ajustes de sonido…</translation>
    </message>
    <message>
        <source>Chords of the Key…</source>
        <translation>Acordes de la tonalidad…</translation>
    </message>
    <message>
        <source>List the chords of the key and mark one&apos;s tones inside the pattern</source>
        <translation>Listar los acordes de la tonalidad y marcar las notas de uno dentro del patrón</translation>
    </message>
    <message>
        <source>Chords of the Key: the triads and seventh chords on every degree of the shown scale, counted from the shown mode&apos;s key note (I ii iii IV V vi vii° in major), spelled as the key spells them. The chord chosen has its tones marked among the pattern&apos;s notes, in the key note&apos;s colours: the root a square labelled R, the third, fifth and seventh circles labelled 3, 5, 7 (b3, b5, #5, b7, bb7 when altered); the other notes are passing notes, drawn as small bars. Screen, printout and every export follow; Scale Info adds the chords as one more line.</source>
        <translation>Acordes de la tonalidad: las tríadas y los acordes de séptima sobre cada grado de la escala mostrada, contados desde la tónica del modo mostrado (I ii iii IV V vi vii° en mayor), escritos como la tonalidad los escribe. El acorde elegido tiene sus notas marcadas entre las del patrón, con los colores de la tónica: la fundamental con un cuadrado marcado R, la tercera, la quinta y la séptima con círculos marcados 3, 5, 7 (b3, b5, #5, b7, bb7 si están alteradas); las demás notas son notas de paso, dibujadas como pequeñas barras. La pantalla, la impresión y cada exportación lo siguen; Información de la escala añade los acordes como una línea más.</translation>
    </message>
    <message>
        <source>Arpeggio Only</source>
        <translation>Solo arpegio</translation>
    </message>
    <message>
        <source>Show and play only the chosen chord&apos;s tones</source>
        <translation>Mostrar y tocar solo las notas del acorde elegido</translation>
    </message>
    <message>
        <source>Arpeggio Only: with a chord chosen in Chords of the Key, the passing notes are hidden and Play plays the chord&apos;s tones of the pattern alone, rising then falling, within From and To. The MIDI and MusicXML exports play the same notes.</source>
        <translation>Solo arpegio: con un acorde elegido en Acordes de la tonalidad, las notas de paso se ocultan y Tocar toca solo las notas del acorde dentro del patrón, subiendo y luego bajando, entre Desde y Hasta. Las exportaciones MIDI y MusicXML tocan las mismas notas.</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Bordón</translation>
    </message>
    <message>
        <source>Drone: while the pattern plays, a sustained organ note on a MIDI channel of its own (channel 3) under the guitar: off, the key note of the shown mode, or the key note and its fifth. It starts with Play and ends with Stop; a MIDI export holds it for the whole file. Kept in the program&apos;s preferences.</source>
        <translation>Bordón: mientras suena el patrón, una nota de órgano sostenida en un canal MIDI propio (el canal 3) bajo la guitarra: apagado, la tónica del modo mostrado, o la tónica y su quinta. Empieza con Tocar y termina con Detener; una exportación MIDI lo mantiene durante todo el archivo. Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Key Note</source>
        <translation>Tónica</translation>
    </message>
    <message>
        <source>Key Note and Fifth</source>
        <translation>Tónica y quinta</translation>
    </message>
    <message>
        <source>Play the Chord</source>
        <translation>Tocar el acorde</translation>
    </message>
    <message>
        <source>Strum the chosen chord once</source>
        <translation>Rasguear una vez el acorde elegido</translation>
    </message>
    <message>
        <source>Play the Chord: strums the chord chosen in Chords of the Key once, low string to high, with the lowest of its tones on each string of the pattern. It is unavailable until a chord is chosen: choose one in View &gt; Chords of the Key…</source>
        <translation>Tocar el acorde: rasguea una vez el acorde elegido en Acordes de la tonalidad, de la cuerda grave a la aguda, con la más grave de sus notas en cada cuerda del patrón. No está disponible mientras no haya un acorde elegido: elija uno en Ver &gt; Acordes de la tonalidad…</translation>
    </message>
    <message>
        <source>Count-In: none, or 1 to 8 clicks at the current tempo before the first note after Play, on the General MIDI percussion channel (a side stick). A MIDI export begins with them too, and Check My Playing counts in with them (4 clicks when none is chosen). Kept in the program&apos;s preferences.</source>
        <translation>Cuenta previa: ninguna, o de 1 a 8 clics al tempo actual antes de la primera nota tras Reproducir, en el canal de percusión General MIDI (un side stick). Una exportación MIDI también empieza con ellos, y «Comprobar mi interpretación» cuenta con ellos (4 clics si no se elige ninguna). Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>1 Click</source>
        <translation>1 clic</translation>
    </message>
    <message>
        <source>3 Clicks</source>
        <translation>3 clics</translation>
    </message>
    <message>
        <source>5 Clicks</source>
        <translation>5 clics</translation>
    </message>
    <message>
        <source>6 Clicks</source>
        <translation>6 clics</translation>
    </message>
    <message>
        <source>7 Clicks</source>
        <translation>7 clics</translation>
    </message>
    <message>
        <source>8 Clicks</source>
        <translation>8 clics</translation>
    </message>
    <message>
        <source>Check My Chord</source>
        <translation>Comprobar mi acorde</translation>
    </message>
    <message>
        <source>Strum the chosen chord and hear which strings rang</source>
        <translation>Rasguee el acorde elegido y sepa qué cuerdas sonaron</translation>
    </message>
    <message>
        <source>Check My Chord: shows the voicing Play the Chord sounds, one note a string inside the position, and listens while you strum it. Each string is said to have rung right, to be missing, or to be wrong (with the note heard there); the chord passes with all its strings, or with 60 % of them if you choose so. It is unavailable until a chord is chosen: choose one in View &gt; Chords of the Key…</source>
        <translation>Comprobar mi acorde: muestra la disposición que «Tocar el acorde» hace sonar, una nota por cuerda dentro de la posición, y escucha mientras la rasguea. De cada cuerda se dice si sonó bien, si falta o si está mal (con la nota oída en ella); el acorde se aprueba con todas sus cuerdas, o con el 60 % si así lo elige. No está disponible mientras no haya un acorde elegido: elija uno en Ver &gt; Acordes de la tonalidad…</translation>
    </message>
    <message>
        <source>Tuner…</source>
        <translation>Afinador…</translation>
    </message>
    <message>
        <source>Tune the guitar&apos;s strings</source>
        <translation>Afinar las cuerdas de la guitarra</translation>
    </message>
    <message>
        <source>Tuner: a window beside the form that listens through the Input page&apos;s device and shows, for the string heard, how many cents it is off its note in the current tuning (capo included): a needle of 50 cents either way, green within 2 cents. The reference pitch A4 is 440 Hz unless set otherwise (415 to 466 Hz), kept in the preferences.</source>
        <translation>Afinador: una ventana junto al formulario que escucha por el dispositivo de la página Entrada y muestra, para la cuerda oída, cuántos cents se aparta de su nota en la afinación actual (con la cejilla): una aguja de 50 cents a cada lado, verde a menos de 2 cents. El diapasón A4 es 440 Hz salvo que se ajuste otro (de 415 a 466 Hz), guardado en las preferencias.</translation>
    </message>
    <message>
        <source>Lowest Position</source>
        <translation>Posición más baja</translation>
    </message>
    <message>
        <source>Place every pattern at the lowest octave where it fits, and offer the open position</source>
        <translation>Colocar cada patrón en la octava más baja donde cabe y ofrecer la posición abierta</translation>
    </message>
    <message>
        <source>Lowest Position: every pattern is placed at the lowest octave where it fits on the neck, at the first fret or above (at the capo with a capo), so a pattern shown high up the neck moves twelve frets down. The pattern list ends with &quot;Open Position&quot;: the scale&apos;s notes from the nut to the fourth fret on every string, open strings included, each pitch once. Playing, printing and every export follow. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Posición más baja: cada patrón se coloca en la octava más baja donde cabe en el mástil, desde el primer traste (desde la cejilla si hay una); así un patrón mostrado arriba en el mástil baja doce trastes. La lista de patrones termina con «Posición abierta»: las notas de la escala desde la cejuela hasta el cuarto traste en cada cuerda, cuerdas al aire incluidas, cada altura una sola vez. La reproducción, la impresión y cada exportación la siguen. Se guarda en las preferencias del programa, no en el archivo de ajustes.</translation>
    </message>
    <message>
        <source>German Note Names (H)</source>
        <translation>Nombres de notas alemanes (H)</translation>
    </message>
    <message>
        <source>Write B natural as H and B flat as B on the neck</source>
        <translation>Escribir si natural como H y si bemol como B en el mástil</translation>
    </message>
    <message>
        <source>German Note Names: the neck and its printout write the notes as German does, H for B and B for B flat. Files, exports and the command line keep the English names. On at first when the program speaks German; kept in the program&apos;s preferences.</source>
        <translation>Nombres de notas alemanes: el mástil y su impresión escriben las notas como en alemán, H para si (B) y B para si bemol. Los archivos, las exportaciones y la línea de órdenes conservan los nombres ingleses. Activado al principio cuando el programa habla alemán; se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Play the Chord: strums the chord chosen in Chords of the Key once, low string to high, with the lowest of its tones on each string of the pattern. Nothing sounds while no chord is chosen.</source>
        <translation>Tocar el acorde: rasguea una vez el acorde elegido en Acordes de la tonalidad, de la cuerda grave a la aguda, con la más grave de sus notas en cada cuerda del patrón. No suena nada mientras no haya un acorde elegido.</translation>
    </message>
</context>
<context>
    <name>CNeckPanel</name>
    <message>
        <source>Guitar neck</source>
        <translation>Mástil de guitarra</translation>
    </message>
    <message>
        <source>The guitar neck. With the keyboard: Tab reaches it, the arrow keys move the focus cell over the strings and frets, which says its note, whether it is in the scale and its interval; Enter plays that note.</source>
        <translation>El mástil de guitarra. Con el teclado: Tab llega a él, las flechas mueven la casilla con foco por cuerdas y trastes, que dice su nota, si está en la escala y su intervalo; Intro toca esa nota.</translation>
    </message>
</context>
<context>
    <name>CNoteListener</name>
    <message>
        <source>The MIDI input port %1 cannot be listened to; choose another under Configure &gt; Preferences, Input.</source>
        <translation>No se puede escuchar el puerto de entrada MIDI %1; elija otro en Configurar &gt; Preferencias, Entrada.</translation>
    </message>
</context>
<context>
    <name>CPassReportDialog</name>
    <message>
        <source>Pass Report</source>
        <translation>Informe de la pasada</translation>
    </message>
    <message>
        <source>Pass Report: after each pass of Check My Playing, how many notes were right, wrong, late, early or missed, and the notes that went worst, with their step in the pass.</source>
        <translation>Informe de la pasada: tras cada pasada de Comprobar mi interpretación, cuántas notas fueron correctas, erróneas, tarde, adelantadas o perdidas, y las notas que peor salieron, con su paso en la pasada.</translation>
    </message>
    <message>
        <source>Pass %1: %2</source>
        <translation>Pasada %1: %2</translation>
    </message>
    <message>
        <source>Worst notes:</source>
        <translation>Peores notas:</translation>
    </message>
    <message>
        <source>step %1: %2 expected, %3 heard</source>
        <translation>paso %1: se esperaba %2, se oyó %3</translation>
    </message>
    <message>
        <source>step %1: %2 missed</source>
        <translation>paso %1: %2 perdida</translation>
    </message>
    <message>
        <source>step %1: %2 late by %3 ms</source>
        <translation>paso %1: %2 tarde por %3 ms</translation>
    </message>
    <message>
        <source>step %1: %2 early by %3 ms</source>
        <translation>paso %1: %2 adelantada por %3 ms</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>The highest tempo of each pattern played clean, day by day. With the listening check a pass is clean when every note was heard right; without it, every pass played to its end counts.</source>
        <translation>El tempo más alto de cada patrón tocado limpio, día a día. Con la comprobación por escucha, una pasada es limpia cuando todas las notas se oyeron correctas; sin ella, cuenta cada pasada tocada hasta el final.</translation>
    </message>
    <message>
        <source>Minutes practised per day, from Play to Stop.</source>
        <translation>Minutos practicados por día, de Tocar a Detener.</translation>
    </message>
    <message>
        <source>The patterns practised longest ago, with the days since their last practice.</source>
        <translation>Los patrones practicados hace más tiempo, con los días desde su última práctica.</translation>
    </message>
    <message>
        <source>No practice has been logged yet: press Play to start.</source>
        <translation>Aún no hay práctica registrada: pulse Tocar para empezar.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Writes the whole practice log as a CSV file, one line per pass and per quiz answer, for a spreadsheet.</source>
        <translation>Escribe todo el registro de práctica como un archivo CSV, una línea por pasada y por respuesta del cuestionario, para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Highest clean tempo (bpm)</source>
        <translation>Tempo limpio más alto (BPM)</translation>
    </message>
    <message>
        <source>Minutes practised per day</source>
        <translation>Minutos practicados por día</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Days since last practised</source>
        <translation>Días desde la última práctica</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Reading the practice log…</source>
        <translation>Leyendo el registro de práctica…</translation>
    </message>
</context>
<context>
    <name>CQuizDialog</name>
    <message>
        <source>Quiz</source>
        <translation>Cuestionario</translation>
    </message>
    <message>
        <source>A note-finding quiz on the neck. Choose the strings, the frets and whether only the notes of the shown scale are asked, then Start. Find every note by clicking its places on the neck and pressing Done; name a marked note with its button; play a marked note on your guitar when the listening check is on. Each answer is timed; the notes you answer wrong or slowly come up more often. The answers go into the practice log.</source>
        <translation>Un cuestionario para encontrar notas en el mástil. Elija las cuerdas, los trastes y si solo se preguntan las notas de la escala mostrada, y luego Empezar. Encuentre cada nota haciendo clic en sus lugares del mástil y pulsando Hecho; nombre una nota marcada con su botón; toque una nota marcada en su guitarra cuando la comprobación por escucha esté activa. Cada respuesta se cronometra; las notas que responda mal o despacio salen más a menudo. Las respuestas van al registro de práctica.</translation>
    </message>
    <message>
        <source>Strings:</source>
        <translation>Cuerdas:</translation>
    </message>
    <message>
        <source>Frets:</source>
        <translation>Trastes:</translation>
    </message>
    <message>
        <source>Only the notes of the shown scale</source>
        <translation>Solo las notas de la escala mostrada</translation>
    </message>
    <message>
        <source>Find every note</source>
        <translation>Encontrar cada nota</translation>
    </message>
    <message>
        <source>Name this note</source>
        <translation>Nombrar esta nota</translation>
    </message>
    <message>
        <source>Play this note</source>
        <translation>Tocar esta nota</translation>
    </message>
    <message>
        <source>Needs the listening check</source>
        <translation>Necesita la comprobación por escucha</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Skip: the next question, this one left unanswered. After a wrong answer the button reads Next, and the neck shows the right places with their names until it is pressed.</source>
        <translation>Saltar: la siguiente pregunta, esta queda sin responder. Tras una respuesta incorrecta el botón dice Siguiente, y el mástil muestra los lugares correctos con sus nombres hasta que se pulsa.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No note lies within these strings and frets.</source>
        <translation>No hay ninguna nota en estas cuerdas y trastes.</translation>
    </message>
    <message>
        <source>Find every %1 on the %2 string (string %3), then press Done.</source>
        <translation>Encuentre cada %1 en la cuerda %2 (cuerda %3) y pulse Hecho.</translation>
    </message>
    <message>
        <source>Name the marked note.</source>
        <translation>Nombre la nota marcada.</translation>
    </message>
    <message>
        <source>Play the marked note.</source>
        <translation>Toque la nota marcada.</translation>
    </message>
    <message>
        <source>Right: %1, in %2 s.</source>
        <translation>Correcto: %1, en %2 s.</translation>
    </message>
    <message>
        <source>Wrong: it was %1 (%2 s).</source>
        <translation>Incorrecto: era %1 (%2 s).</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>Play this note: a place is marked and you play it on your guitar. Modora hears it through the MIDI input port chosen under Configure &gt; Preferences, Input, or else through the capture device chosen there; the first note heard answers. Offered when Modora can listen.</source>
        <translation>Tocar esta nota: se marca una posición y usted la toca en su guitarra. Modora la oye por el puerto de entrada MIDI elegido en Configurar &gt; Preferencias, Entrada, o si no por el dispositivo de captura elegido allí; la primera nota oída responde. Se ofrece cuando Modora puede escuchar.</translation>
    </message>
</context>
<context>
    <name>CScaleInfoDialog</name>
    <message>
        <source>Scale Info</source>
        <translation>Información de la escala</translation>
    </message>
    <message>
        <source>Key Notes:</source>
        <translation>Notas de la escala:</translation>
    </message>
    <message>
        <source>Intervals:</source>
        <translation>Intervalos:</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>Show the &amp;mode&apos;s lines</source>
        <translation>Mostrar las líneas del &amp;modo</translation>
    </message>
    <message>
        <source>With the Major scale type in a mode other than Ionian, shows below the three lines the mode itself from its own key note: its name, its notes up to its octave, its intervals and its steps. Off, the window shows the three lines of the scale alone.</source>
        <translation>Con el tipo de escala Mayor en un modo distinto del jónico, muestra bajo las tres líneas el propio modo desde su tónica: su nombre, sus notas hasta la octava, sus intervalos y sus pasos. Desactivado, la ventana muestra solo las tres líneas de la escala.</translation>
    </message>
    <message>
        <source>Chords:</source>
        <translation>Acordes:</translation>
    </message>
</context>
<context>
    <name>CSelection</name>
    <message>
        <source>Not enough frets to display scale.</source>
        <translation>No hay trastes suficientes para mostrar la escala.</translation>
    </message>
    <message>
        <source>Pattern does not exist for selected scale type. Try selecting a pattern common to all scales such as CAGED 1 and then change scale type</source>
        <translation>Este patrón no existe para el tipo de escala elegido. Elija un patrón común a todas las escalas, como CAGED 1, y cambie después el tipo de escala</translation>
    </message>
</context>
<context>
    <name>CSoundPage</name>
    <message>
        <source>Automatic (as the desktop has it)</source>
        <translation>Automático (como lo tiene el escritorio)</translation>
    </message>
    <message>
        <source>Audio driver: where the synthesiser&apos;s sound goes. Automatic tries the desktop&apos;s sound server (PipeWire or PulseAudio) first, then PipeWire, then ALSA, and keeps the one that works. The command line&apos;s --audio-driver wins over it.</source>
        <translation>Controlador de audio: adónde va el sonido del sintetizador. Automático prueba primero el servidor de sonido del escritorio (PipeWire o PulseAudio), luego PipeWire, luego ALSA, y se queda con el que funciona. La opción --audio-driver de la línea de órdenes prevalece.</translation>
    </message>
    <message>
        <source>Audio &amp;driver:</source>
        <translation>Controlador de au&amp;dio:</translation>
    </message>
    <message>
        <source>Device: the driver&apos;s output device by its name; &quot;default&quot; is the one the desktop chose.</source>
        <translation>Dispositivo: el dispositivo de salida del controlador, por su nombre; «default» es el que eligió el escritorio.</translation>
    </message>
    <message>
        <source>De&amp;vice:</source>
        <translation>Dispositi&amp;vo:</translation>
    </message>
    <message>
        <source>Automatic (the system&apos;s General MIDI SoundFont)</source>
        <translation>Automático (la SoundFont General MIDI del sistema)</translation>
    </message>
    <message>
        <source>SoundFont: the General MIDI sounds the synthesiser plays with; the installed ones are listed, or type the path of another. The command line&apos;s --soundfont wins over it.</source>
        <translation>SoundFont: los sonidos General MIDI con los que toca el sintetizador; se listan las instaladas, o escriba la ruta de otra. La opción --soundfont de la línea de órdenes prevalece.</translation>
    </message>
    <message>
        <source>Sound&amp;Font:</source>
        <translation>Sound&amp;Font:</translation>
    </message>
    <message>
        <source>Volume: the synthesiser&apos;s level, 100 % being its own.</source>
        <translation>Volumen: el nivel del sintetizador; 100 % es el suyo propio.</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>The SoundFont %1 does not exist.</source>
        <translation>La SoundFont %1 no existe.</translation>
    </message>
</context>
<context>
    <name>CTunerDialog</name>
    <message>
        <source>Tuner</source>
        <translation>Afinador</translation>
    </message>
    <message>
        <source>Tuner: play one open string at a time. Modora finds the string from the note it hears (or tunes the one chosen), shows how far it is from its note on a needle of 50 cents either way and as a number, and turns green within 2 cents. The reading steadies as the string rings. The strings are those of the tuning chosen in View &gt; Tuning, with the capo; the capture device is the one of the Input page.</source>
        <translation>Afinador: toque una cuerda al aire cada vez. Modora halla la cuerda por la nota que oye (o afina la elegida), muestra cuánto se aparta de su nota en una aguja de 50 cents a cada lado y como número, y se pone verde a menos de 2 cents. La lectura se estabiliza mientras la cuerda suena. Las cuerdas son las de la afinación elegida en Ver &gt; Afinación, con la cejilla; el dispositivo de captura es el de la página Entrada.</translation>
    </message>
    <message>
        <source>String to tune</source>
        <translation>Cuerda que afinar</translation>
    </message>
    <message>
        <source>String to tune: found from the note heard, or one string chosen, whose note the needle then measures against whatever is heard.</source>
        <translation>Cuerda que afinar: hallada por la nota oída, o una cuerda elegida, con cuya nota la aguja mide entonces todo lo que se oye.</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Reference pitch A4</source>
        <translation>Diapasón A4</translation>
    </message>
    <message>
        <source>Reference pitch: the frequency of A4 that every note is measured from, 415 to 466 Hz (440 Hz unless the band tunes otherwise). Kept in the program&apos;s preferences.</source>
        <translation>Diapasón: la frecuencia de A4 desde la que se mide cada nota, de 415 a 466 Hz (440 Hz salvo que el grupo afine de otro modo). Se guarda en las preferencias del programa.</translation>
    </message>
    <message>
        <source>Tuning needle</source>
        <translation>Aguja del afinador</translation>
    </message>
    <message>
        <source>Note heard</source>
        <translation>Nota oída</translation>
    </message>
    <message>
        <source>Cents from the note</source>
        <translation>Cents respecto de la nota</translation>
    </message>
    <message>
        <source>Tuner reading</source>
        <translation>Lectura del afinador</translation>
    </message>
    <message>
        <source>&amp;String:</source>
        <translation>&amp;Cuerda:</translation>
    </message>
    <message>
        <source>&amp;Reference A4:</source>
        <translation>&amp;Diapasón A4:</translation>
    </message>
    <message>
        <source>Found from the note</source>
        <translation>Hallada por la nota</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Cuerda %1: %2</translation>
    </message>
    <message>
        <source>Play one string</source>
        <translation>Toque una cuerda</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 cents</translation>
    </message>
    <message>
        <source>%1 in tune</source>
        <translation>%1 afinada</translation>
    </message>
    <message>
        <source>%1 flat by %2 cents</source>
        <translation>%1 baja por %2 cents</translation>
    </message>
    <message>
        <source>%1 sharp by %2 cents</source>
        <translation>%1 alta por %2 cents</translation>
    </message>
    <message>
        <source>Tuner reading: %1</source>
        <translation>Lectura del afinador: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Modora: scales and fingering patterns on the guitar neck.</source>
        <translation>Modora: escalas y patrones de digitación en el mástil de la guitarra.</translation>
    </message>
    <message>
        <source>A settings file (.kvr) to open.</source>
        <translation>Un archivo de ajustes (.kvr) que abrir.</translation>
    </message>
    <message>
        <source>Start in your data folder, $XDG_DATA_HOME/Modora (~/.local/share/Modora), made with a default.kvr of default settings if missing.</source>
        <translation>Empezar en su carpeta de datos, $XDG_DATA_HOME/Modora (~/.local/share/Modora), creada con un default.kvr de ajustes por defecto si falta.</translation>
    </message>
    <message>
        <source>General MIDI SoundFont to play with.</source>
        <translation>SoundFont General MIDI con la que tocar.</translation>
    </message>
    <message>
        <source>FluidSynth audio driver: alsa, pulseaudio, jack, file ...</source>
        <translation>Controlador de audio de FluidSynth: alsa, pulseaudio, jack, file ...</translation>
    </message>
    <message>
        <source>With the file driver: write what is played to this WAV file.</source>
        <translation>Con el controlador file: escribir lo que suena en este archivo WAV.</translation>
    </message>
    <message>
        <source>Start playing as soon as the window is up, as if Play had been pressed.</source>
        <translation>Empezar a tocar en cuanto la ventana esté abierta, como si se hubiera pulsado Tocar.</translation>
    </message>
    <message>
        <source>Print the scale&apos;s notes, intervals and steps and end.</source>
        <translation>Mostrar las notas, intervalos y pasos de la escala y terminar.</translation>
    </message>
    <message>
        <source>Key: C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</source>
        <translation>Tonalidad: C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</translation>
    </message>
    <message>
        <source>Scale type: Major, &quot;Natural Minor&quot;, &quot;Harmonic Minor&quot;, &quot;Melodic Minor&quot;, Pentatonic, &quot;Minor Pentatonic&quot;, Blues.</source>
        <translation>Tipo de escala: Major, &quot;Natural Minor&quot;, &quot;Harmonic Minor&quot;, &quot;Melodic Minor&quot;, Pentatonic, &quot;Minor Pentatonic&quot;, Blues.</translation>
    </message>
    <message>
        <source>Mode of the major scale, e.g. Dorian.</source>
        <translation>Modo de la escala mayor, p. ej. Dorian.</translation>
    </message>
    <message>
        <source>Pattern: &quot;CAGED 1&quot;..&quot;CAGED 5&quot;, &quot;3 per string 1&quot;..&quot;3 per string 7&quot;, &quot;Horizontal 1&quot;, &quot;Horizontal 2&quot;.</source>
        <translation>Patrón: &quot;CAGED 1&quot;..&quot;CAGED 5&quot;, &quot;3 per string 1&quot;..&quot;3 per string 7&quot;, &quot;Horizontal 1&quot;, &quot;Horizontal 2&quot;.</translation>
    </message>
    <message>
        <source>Number of frets, 12 to 24.</source>
        <translation>Número de trastes, de 12 a 24.</translation>
    </message>
    <message>
        <source>Note labels: names, fingers, none or intervals (each note&apos;s interval from the key note of the shown mode: 1, b3, #4 ...).</source>
        <translation>Etiquetas: names, fingers, none o intervals (el intervalo de cada nota desde la tónica del modo mostrado: 1, b3, #4 ...).</translation>
    </message>
    <message>
        <source>Show all notes of the scale too.</source>
        <translation>Mostrar también todas las notas de la escala.</translation>
    </message>
    <message>
        <source>First note to play (from 1).</source>
        <translation>Primera nota que tocar (desde 1).</translation>
    </message>
    <message>
        <source>Last note to play (from 1).</source>
        <translation>Última nota que tocar (desde 1).</translation>
    </message>
    <message>
        <source>Tempo, 40 to 600 beats per minute.</source>
        <translation>Tempo, de 40 a 600 pulsos por minuto.</translation>
    </message>
    <message>
        <source>Sound: 1 to 8, or its name.</source>
        <translation>Sonido: de 1 a 8, o su nombre.</translation>
    </message>
    <message>
        <source>Printout: screen, group-bw or group-color.</source>
        <translation>Impresión: screen, group-bw o group-color.</translation>
    </message>
    <message>
        <source>Page size of a PDF: A4 or Letter.</source>
        <translation>Tamaño de página de un PDF: A4 o Letter.</translation>
    </message>
    <message>
        <source>Size factor of a PNG or SVG picture.</source>
        <translation>Factor de tamaño de una imagen PNG o SVG.</translation>
    </message>
    <message>
        <source>Key of a pattern-group printout: G (the default) or current, the key chosen (--key).</source>
        <translation>Tonalidad de una impresión de grupo de patrones: G (por defecto) o current, la tonalidad elegida (--key).</translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above every neck.</source>
        <translation>Imprimir tonalidad, tipo de escala, modo y patrón encima de cada mástil.</translation>
    </message>
    <message>
        <source>Export every pattern of the scale type; OUT needs {pattern}.</source>
        <translation>Exportar cada patrón del tipo de escala; OUT necesita {pattern}.</translation>
    </message>
    <message>
        <source>Export in every key; OUT needs {key}.</source>
        <translation>Exportar en cada tonalidad; OUT necesita {key}.</translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player: mirrored, the nut on the right (screen, printout, PNG, SVG, PDF).</source>
        <translation>Dibujar el mástil para zurdos: en espejo, la cejuela a la derecha (pantalla, impresión, PNG, SVG, PDF).</translation>
    </message>
    <message>
        <source>A click with every note (playing and MIDI export; channel 10).</source>
        <translation>Un clic con cada nota (reproducción y exportación MIDI; canal 10).</translation>
    </message>
    <message>
        <source>Speed trainer on: the tempo rises by BPM (1 to 100) after every --passes-per-step passes, up to --tempo-max; a MIDI export writes a tempo event at the start of each faster pass.</source>
        <translation>Entrenador de tempo activo: el tempo sube BPM (1 a 100) cada --passes-per-step pasadas, hasta --tempo-max; una exportación MIDI escribe un evento de tempo al inicio de cada pasada más rápida.</translation>
    </message>
    <message>
        <source>Speed trainer on: the highest tempo, 40 to 600 (default 200).</source>
        <translation>Entrenador de tempo activo: el tempo máximo, de 40 a 600 (200 por defecto).</translation>
    </message>
    <message>
        <source>Speed trainer on: passes at each tempo, 1 to 99 (default 2).</source>
        <translation>Entrenador de tempo activo: pasadas en cada tempo, de 1 a 99 (2 por defecto).</translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning: a preset (%1) or 4 to 8 notes with their octaves from the lowest string up, in one argument, e.g. &quot;D2 A2 D3 G3 A3 D4&quot;.</source>
        <translation>La afinación de la guitarra: una predefinida (%1) o de 4 a 8 notas con su octava desde la cuerda más grave, en un solo argumento, p. ej. &quot;D2 A2 D3 G3 A3 D4&quot;.</translation>
    </message>
    <message>
        <source>A capo on fret N, 1 to 12; 0 for none.</source>
        <translation>Una cejilla en el traste N, de 1 a 12; 0 para ninguna.</translation>
    </message>
    <message>
        <source>MIDI export: N whole passes up and back down, 1 to 999 (default one pass; with the speed trainer, until its highest tempo has had its passes).</source>
        <translation>Exportación MIDI: N pasadas completas subiendo y volviendo a bajar, de 1 a 999 (una pasada por defecto; con el entrenador de tempo, hasta que su tempo máximo haya tenido sus pasadas).</translation>
    </message>
    <message>
        <source>Write the practice log ($XDG_DATA_HOME/Modora/practice.sqlite) as CSV to OUT and end.</source>
        <translation>Escribir el registro de práctica ($XDG_DATA_HOME/Modora/practice.sqlite) como CSV en OUT y terminar.</translation>
    </message>
    <message>
        <source>Mark the tones of a chord of the key inside the pattern, by its degree above the shown mode&apos;s key note: I to VII, 7 for the seventh chord, e.g. ii7, V, vii (labels R, 3, 5, 7; JSON &quot;chordTone&quot;).</source>
        <translation>Marcar las notas de un acorde de la tonalidad dentro del patrón, por su grado sobre la tónica del modo mostrado: I a VII, 7 para el acorde de séptima, p. ej. ii7, V, vii (etiquetas R, 3, 5, 7; JSON &quot;chordTone&quot;).</translation>
    </message>
    <message>
        <source>With --chord: show and play the chord&apos;s tones only, rising then falling.</source>
        <translation>Con --chord: mostrar y tocar solo las notas del acorde, subiendo y luego bajando.</translation>
    </message>
    <message>
        <source>A drone under the notes on MIDI channel 3 (playing and MIDI export): key, the shown mode&apos;s key note; fifth, the key note and its fifth; off.</source>
        <translation>Un bordón bajo las notas en el canal MIDI 3 (reproducción y exportación MIDI): key, la tónica del modo mostrado; fifth, la tónica y su quinta; off.</translation>
    </message>
    <message>
        <source>Judge TAKE.wav, a recording of the selection&apos;s play list played at --tempo (step 1 is the first note heard), print one summary line and end. With --passes N the list is played N times.</source>
        <translation>Juzgar TAKE.wav, una grabación de la lista de reproducción de la selección tocada a --tempo (el paso 1 es la primera nota oída), imprimir una línea de resumen y terminar. Con --passes N la lista se toca N veces.</translation>
    </message>
    <message>
        <source>--check-performance: a note within MS of its time is on time (default 80 ms or 30 % of a step, whichever is smaller).</source>
        <translation>--check-performance: una nota a menos de MS de su momento va a tiempo (por defecto 80 ms o el 30 % de un paso, lo que sea menor).</translation>
    </message>
    <message>
        <source>Start Check My Playing as soon as the window is up, as if Play &gt; Check My Playing had been chosen.</source>
        <translation>Iniciar Comprobar mi interpretación en cuanto la ventana esté abierta, como si se hubiera elegido Reproducir &gt; Comprobar mi interpretación.</translation>
    </message>
    <message>
        <source>Clicks before the first note: 0 to 8 (playing and MIDI export; General MIDI channel 10).</source>
        <translation>Clics antes de la primera nota: 0 a 8 (reproducción y exportación MIDI; canal 10 de General MIDI).</translation>
    </message>
    <message>
        <source>Write OUT (%1) and end. May be given more than once; OUT may hold {key}, {scale}, {mode} and {pattern}.</source>
        <translation>Escribir OUT (%1) y terminar. Puede darse más de una vez; OUT puede contener {key}, {scale}, {mode} y {pattern}.</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the practice log</source>
        <translation>Se rehúsa escribir %1: es el registro de práctica</translation>
    </message>
    <message>
        <source>Cannot read the practice log %1: it is in use by another program</source>
        <translation>No se puede leer el registro de práctica %1: otro programa lo está usando</translation>
    </message>
    <message>
        <source>Cannot read the practice log %1 (%2)</source>
        <translation>No se puede leer el registro de práctica %1 (%2)</translation>
    </message>
    <message>
        <source>does nothing without --check-performance: %1</source>
        <translation>no tiene efecto sin --check-performance: %1</translation>
    </message>
    <message>
        <source>does nothing with --check-performance: %1</source>
        <translation>no tiene efecto con --check-performance: %1</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the take being checked</source>
        <translation>No se escribe %1: es la grabación que se está comprobando</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Write what --check-performance, --check-chord or --tune-file found to OUT.json.</source>
        <translation>Escribir en OUT.json lo que hallaron --check-performance, --check-chord o --tune-file.</translation>
    </message>
    <message>
        <source>Read every note of WAV with the tuner against the strings of --tuning (and --capo), print one line per note heard and end.</source>
        <translation>Leer cada nota de WAV con el afinador según las cuerdas de --tuning (y --capo), escribir una línea por nota oída y terminar.</translation>
    </message>
    <message>
        <source>--tune-file: the reference pitch A4, 415 to 466 Hz (default 440).</source>
        <translation>--tune-file: el diapasón A4, de 415 a 466 Hz (440 por omisión).</translation>
    </message>
    <message>
        <source>Judge the first strum of WAV against the voicing of --chord inside the selection&apos;s position, string by string, print one line and end.</source>
        <translation>Juzgar el primer rasgueo de WAV cuerda por cuerda según la disposición de --chord en la posición de la selección, escribir una línea y terminar.</translation>
    </message>
    <message>
        <source>Place every pattern at the lowest octave where it fits the neck; --pattern &quot;Open Position&quot; then shows the open position.</source>
        <translation>Colocar cada patrón en la octava más baja donde cabe en el mástil; --pattern &quot;Open Position&quot; muestra entonces la posición abierta.</translation>
    </message>
    <message>
        <source>--check-performance: the take holds the program&apos;s own guitar playing the play list on the grid (as a check heard through the speakers does); its notes are not taken for the player&apos;s. With --check-performance, --count-in N says the take begins with N clicks a step apart (step 1 follows them) and --click that a click sounds on every step.</source>
        <translation>--check-performance: la toma contiene la guitarra propia del programa tocando la lista de reproducción sobre la cuadrícula (como en una comprobación oída por los altavoces); sus notas no se toman por las del intérprete. Con --check-performance, --count-in N indica que la toma empieza con N clics separados un paso (el paso 1 los sigue) y --click que suena un clic en cada paso.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Printout (*.pdf)</source>
        <translation>Impresión PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Standard MIDI File (*.mid)</source>
        <translation>Archivo MIDI estándar (*.mid)</translation>
    </message>
    <message>
        <source>Pattern as JSON (*.json)</source>
        <translation>Patrón en JSON (*.json)</translation>
    </message>
    <message>
        <source>Copy of the Settings File (*.kvr)</source>
        <translation>Copia del archivo de ajustes (*.kvr)</translation>
    </message>
    <message>
        <source>MusicXML with Tablature (*.musicxml)</source>
        <translation>MusicXML con tablatura (*.musicxml)</translation>
    </message>
    <message>
        <source>ASCII tab (*.txt)</source>
        <translation>Tablatura ASCII (*.txt)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Modora Help</source>
        <translation>Ayuda de Modora</translation>
    </message>
</context>
<context>
    <name>LateModule</name>
    <message>
        <source>it is not a module of the kind %1</source>
        <translation>no es un módulo del tipo %1</translation>
    </message>
</context>
<context>
    <name>ListenModule</name>
    <message>
        <source>Cannot use the listening module %1 (%2).</source>
        <translation>No se puede usar el módulo de escucha %1 (%2).</translation>
    </message>
    <message>
        <source>The listening module is not installed (no %1).</source>
        <translation>El módulo de escucha no está instalado (falta %1).</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>C   - no sharps or flats</source>
        <translation>C   - sin alteraciones</translation>
    </message>
    <message>
        <source>G   - 1 sharp</source>
        <translation>G   - 1 sostenido</translation>
    </message>
    <message>
        <source>D   - 2 sharps</source>
        <translation>D   - 2 sostenidos</translation>
    </message>
    <message>
        <source>A   - 3 sharps</source>
        <translation>A   - 3 sostenidos</translation>
    </message>
    <message>
        <source>E   - 4 sharps</source>
        <translation>E   - 4 sostenidos</translation>
    </message>
    <message>
        <source>B   - 5 sharps</source>
        <translation>B   - 5 sostenidos</translation>
    </message>
    <message>
        <source>F# - 6 sharps</source>
        <translation>F# - 6 sostenidos</translation>
    </message>
    <message>
        <source>C# - 7 sharps</source>
        <translation>C# - 7 sostenidos</translation>
    </message>
    <message>
        <source>F   - 1 flat</source>
        <translation>F   - 1 bemol</translation>
    </message>
    <message>
        <source>Bb - 2 flats</source>
        <translation>Bb - 2 bemoles</translation>
    </message>
    <message>
        <source>Eb - 3 flats</source>
        <translation>Eb - 3 bemoles</translation>
    </message>
    <message>
        <source>Ab - 4 flats</source>
        <translation>Ab - 4 bemoles</translation>
    </message>
    <message>
        <source>Db - 5 flats</source>
        <translation>Db - 5 bemoles</translation>
    </message>
    <message>
        <source>Gb - 6 flats</source>
        <translation>Gb - 6 bemoles</translation>
    </message>
    <message>
        <source>Cb - 7 flats</source>
        <translation>Cb - 7 bemoles</translation>
    </message>
    <message>
        <source>CAGED 1</source>
        <translation>CAGED 1</translation>
    </message>
    <message>
        <source>CAGED 2</source>
        <translation>CAGED 2</translation>
    </message>
    <message>
        <source>CAGED 3</source>
        <translation>CAGED 3</translation>
    </message>
    <message>
        <source>CAGED 4</source>
        <translation>CAGED 4</translation>
    </message>
    <message>
        <source>CAGED 5</source>
        <translation>CAGED 5</translation>
    </message>
    <message>
        <source>3 per string 1</source>
        <translation>3 por cuerda 1</translation>
    </message>
    <message>
        <source>3 per string 2</source>
        <translation>3 por cuerda 2</translation>
    </message>
    <message>
        <source>3 per string 3</source>
        <translation>3 por cuerda 3</translation>
    </message>
    <message>
        <source>3 per string 4</source>
        <translation>3 por cuerda 4</translation>
    </message>
    <message>
        <source>3 per string 5</source>
        <translation>3 por cuerda 5</translation>
    </message>
    <message>
        <source>3 per string 6</source>
        <translation>3 por cuerda 6</translation>
    </message>
    <message>
        <source>3 per string 7</source>
        <translation>3 por cuerda 7</translation>
    </message>
    <message>
        <source>Horizontal   1</source>
        <translation>Horizontal   1</translation>
    </message>
    <message>
        <source>Horizontal   2</source>
        <translation>Horizontal   2</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation>Menor natural</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Menor armónica</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Menor melódica</translation>
    </message>
    <message>
        <source>Pentatonic</source>
        <translation>Pentatónica</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatónica menor</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Major (Ionian)</source>
        <translation>Mayor (jónico)</translation>
    </message>
    <message>
        <source>Dorian</source>
        <translation>Dórico</translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation>Frigio</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lidio</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolidio</translation>
    </message>
    <message>
        <source>Minor (Aeolian)</source>
        <translation>Menor (eólico)</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrio</translation>
    </message>
    <message>
        <source>Acoustic (nylon)</source>
        <translation>Acústica (nailon)</translation>
    </message>
    <message>
        <source>Acoustic (steel)</source>
        <translation>Acústica (acero)</translation>
    </message>
    <message>
        <source>Electric  (jazz)</source>
        <translation>Eléctrica (jazz)</translation>
    </message>
    <message>
        <source>Electric  (clean)</source>
        <translation>Eléctrica (limpia)</translation>
    </message>
    <message>
        <source>Electric  (muted)</source>
        <translation>Eléctrica (apagada)</translation>
    </message>
    <message>
        <source>Overdriven </source>
        <translation>Saturada</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsión</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicos</translation>
    </message>
    <message>
        <source>Open Position</source>
        <translation>Posición abierta</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>No MIDI input: the ALSA sequencer cannot be opened.</source>
        <translation>Sin entrada MIDI: no se puede abrir el secuenciador ALSA.</translation>
    </message>
</context>
<context>
    <name>NeckSpeech</name>
    <message>
        <source>%1, frets %2 to %3</source>
        <translation>%1, trastes %2 a %3</translation>
    </message>
    <message>
        <source>fret %1 %2 key note</source>
        <translation>traste %1 %2 tónica</translation>
    </message>
    <message>
        <source>fret %1 %2</source>
        <translation>traste %1 %2</translation>
    </message>
    <message>
        <source>string %1: no notes</source>
        <translation>cuerda %1: sin notas</translation>
    </message>
    <message>
        <source>string %1: %2</source>
        <translation>cuerda %1: %2</translation>
    </message>
    <message>
        <source>key note</source>
        <translation>tónica</translation>
    </message>
    <message>
        <source>in the scale</source>
        <translation>en la escala</translation>
    </message>
    <message>
        <source>not in the scale</source>
        <translation>fuera de la escala</translation>
    </message>
    <message>
        <source>string %1, fret %2: %3, %4, interval %5</source>
        <translation>cuerda %1, traste %2: %3, %4, intervalo %5</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, marcada</translation>
    </message>
    <message>
        <source>playing string %1, fret %2: %3</source>
        <translation>suena cuerda %1, traste %2: %3</translation>
    </message>
</context>
<context>
    <name>PassReport</name>
    <message>
        <source>%1 notes: %2 right, %3 wrong, %4 late, %5 early, %6 missed</source>
        <translation>%1 notas: %2 correctas, %3 erróneas, %4 tarde, %5 adelantadas, %6 perdidas</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>it was written by a newer Modora</source>
        <translation>lo escribió un Modora más reciente</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is missing</source>
        <translation>falta el controlador SQLite de Qt</translation>
    </message>
    <message>
        <source>The practice log %1 could not be read (%2). It has been set aside as %3, and a new practice log has been started.</source>
        <translation>No se pudo leer el registro de práctica %1 (%2). Se ha apartado como %3 y se ha empezado un registro de práctica nuevo.</translation>
    </message>
    <message>
        <source>The practice log %1 cannot be opened (%2). Practice is not logged until Modora starts again.</source>
        <translation>No se puede abrir el registro de práctica %1 (%2). La práctica no se registra hasta que Modora vuelva a arrancar.</translation>
    </message>
    <message>
        <source>The practice log is in use by another program; this practice is kept and written when it is free</source>
        <translation>Otro programa está usando el registro de práctica; esta práctica se guarda y se escribe cuando quede libre</translation>
    </message>
    <message>
        <source>The practice log %1 cannot be written (%2); this practice is kept and written when it can be.</source>
        <translation>No se puede escribir en el registro de práctica %1 (%2); esta práctica se guarda y se escribe en cuanto sea posible.</translation>
    </message>
    <message>
        <source>%1 is not a practice log (%2). Modora leaves it as it is, and practice is not logged until Modora starts again.</source>
        <translation>%1 no es un registro de práctica (%2). Modora lo deja como está, y la práctica no se registra hasta que Modora vuelva a iniciarse.</translation>
    </message>
    <message>
        <source>it is another program&apos;s database</source>
        <translation>es la base de datos de otro programa</translation>
    </message>
    <message>
        <source>it is another program&apos;s database, with the tables %1</source>
        <translation>es la base de datos de otro programa, con las tablas %1</translation>
    </message>
    <message>
        <source>its tables are not those of its version %1</source>
        <translation>sus tablas no son las de su versión %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 arpeggio</source>
        <translation>arpegio %1</translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>Cannot use the progress module %1 (%2).</source>
        <translation>No se puede usar el módulo de progreso %1 (%2).</translation>
    </message>
    <message>
        <source>The progress module is not installed (no %1).</source>
        <translation>El módulo de progreso no está instalado (falta %1).</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>not a WAV file but a folder or a device</source>
        <translation>no es un archivo WAV sino una carpeta o un dispositivo</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>no es un archivo WAV</translation>
    </message>
    <message>
        <source>not a WAV file of PCM or float samples</source>
        <translation>no es un archivo WAV de muestras PCM o de coma flotante</translation>
    </message>
    <message>
        <source>%1 channels: a recording has 1 to %2</source>
        <translation>%1 canales: una grabación tiene de 1 a %2</translation>
    </message>
    <message>
        <source>the sample rate of %1 Hz is not one a recording has (%2 to %3 Hz)</source>
        <translation>ninguna grabación tiene una frecuencia de muestreo de %1 Hz (%2 a %3 Hz)</translation>
    </message>
    <message>
        <source>not a WAV file: no sound data</source>
        <translation>no es un archivo WAV: no hay datos de sonido</translation>
    </message>
</context>
</TS>
