<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioCapture</name>
    <message>
        <source>No capture device (microphone or line in) found.</source>
        <translation>Kein Aufnahmegerät (Mikrofon oder Line-Eingang) gefunden.</translation>
    </message>
    <message>
        <source>The capture device %1 cannot be opened.</source>
        <translation>Das Aufnahmegerät %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The chosen capture device (%1) is not there; listening to the default device.</source>
        <translation>Das gewählte Aufnahmegerät (%1) ist nicht da; es wird das Standardgerät abgehört.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Modora</source>
        <translation>Über Modora</translation>
    </message>
    <message>
        <source>Modora Version 2.0</source>
        <translation>Modora Version 2.0</translation>
    </message>
    <message>
        <source>Scales and patterns for the guitar neck.
Free to use for teaching and practice.</source>
        <translation>Tonleitern und Griffmuster für das Gitarrengriffbrett.
Frei für Unterricht und Übung.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CChordCheckDialog</name>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Zuhören</translation>
    </message>
    <message>
        <source>Pass with &amp;60 % of the strings</source>
        <translation>Mit &amp;60 % der Saiten bestanden</translation>
    </message>
    <message>
        <source>Check My Chord</source>
        <translation>Meinen Akkord prüfen</translation>
    </message>
    <message>
        <source>Check My Chord: press Listen and strum the chord shown, one note a string as Play the Chord sounds it. Modora says for each string whether it rang right, is missing, or is wrong (and which note it heard there), and whether the chord passed: with all its strings, or with at least 60 % of them when the box is checked (kept in the preferences).</source>
        <translation>Meinen Akkord prüfen: Drücken Sie Zuhören und schlagen Sie den gezeigten Akkord an, ein Ton je Saite, wie „Akkord spielen“ ihn erklingen lässt. Modora sagt für jede Saite, ob sie richtig klang, fehlt oder falsch ist (und welchen Ton es dort hörte), und ob der Akkord bestanden ist: mit allen Saiten oder, wenn das Kästchen angehakt ist, mit mindestens 60 % (in den Programmeinstellungen gespeichert).</translation>
    </message>
    <message>
        <source>Strings of the chord</source>
        <translation>Saiten des Akkords</translation>
    </message>
    <message>
        <source>Listen for the chord</source>
        <translation>Auf den Akkord hören</translation>
    </message>
    <message>
        <source>Pass with 60 % of the strings: the chord passes when at least 60 % of its strings ring right; unchecked, every string must.</source>
        <translation>Mit 60 % der Saiten bestanden: Der Akkord ist bestanden, wenn mindestens 60 % seiner Saiten richtig klingen; ohne Haken muss jede Saite richtig klingen.</translation>
    </message>
    <message>
        <source>Chord verdict</source>
        <translation>Urteil über den Akkord</translation>
    </message>
    <message>
        <source>Choose a chord in View &gt; Chords of the Key first.</source>
        <translation>Wählen Sie zuerst einen Akkord unter Ansicht &gt; Akkorde der Tonart.</translation>
    </message>
    <message>
        <source>Strum %1:</source>
        <translation>%1 anschlagen:</translation>
    </message>
    <message>
        <source>String %1, fret %2: %3</source>
        <translation>Saite %1, Bund %2: %3</translation>
    </message>
    <message>
        <source>Listening: strum the chord</source>
        <translation>Hört zu: Schlagen Sie den Akkord an</translation>
    </message>
    <message>
        <source>rang right</source>
        <translation>klang richtig</translation>
    </message>
    <message>
        <source>wrong, heard %1</source>
        <translation>falsch, gehört %1</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>String %1, fret %2: %3 %4</source>
        <translation>Saite %1, Bund %2: %3 %4</translation>
    </message>
    <message>
        <source>Passed: %1 of %2 strings rang right</source>
        <translation>Bestanden: %1 von %2 Saiten klangen richtig</translation>
    </message>
    <message>
        <source>Not yet: %1 of %2 strings rang right</source>
        <translation>Noch nicht: %1 von %2 Saiten klangen richtig</translation>
    </message>
    <message>
        <source>Chord verdict: %1</source>
        <translation>Urteil über den Akkord: %1</translation>
    </message>
</context>
<context>
    <name>CDlgChords</name>
    <message>
        <source>Chords of the Key</source>
        <translation>Akkorde der Tonart</translation>
    </message>
    <message>
        <source>&amp;Mark the tones of this chord inside the pattern:</source>
        <translation>Die Töne dieses Akkords im Griffmuster &amp;markieren:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Chords of the Key: the triads and seventh chords built in thirds on every degree of the shown scale, counted from the shown mode&apos;s key note and spelled as the key spells them (pentatonic and blues show those of their major or natural minor). The chord chosen has its tones marked among the pattern&apos;s notes: the root a square labelled R, the third, fifth and seventh circles labelled 3, 5 and 7 with their flats or sharps; the other notes of the pattern are passing notes, drawn as small bars. Kept until the program ends, never in the settings file.</source>
        <translation>Akkorde der Tonart: die Dreiklänge und Septakkorde, in Terzen auf jeder Stufe der gezeigten Tonleiter geschichtet, gezählt vom Grundton des gezeigten Modus und so geschrieben, wie die Tonart sie schreibt (Pentatonik und Blues zeigen die ihrer Dur- bzw. natürlichen Molltonleiter). Beim gewählten Akkord werden seine Töne unter den Tönen des Griffmusters markiert: der Grundton als Quadrat mit R, Terz, Quinte und Septime als Kreise mit 3, 5 und 7 samt ihren Vorzeichen; die übrigen Töne des Griffmusters sind Durchgangstöne, als kleine Striche gezeichnet. Bleibt bis zum Programmende erhalten, nie in der Einstellungsdatei.</translation>
    </message>
</context>
<context>
    <name>CDlgConfig</name>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Guitar Info</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Fret Color</source>
        <translation>Bundfarbe</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>String Color</source>
        <translation>Saitenfarbe</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Number of frets:</source>
        <translation>Anzahl der Bünde:</translation>
    </message>
    <message>
        <source>Show fret markers</source>
        <translation>Bundmarkierungen zeigen</translation>
    </message>
    <message>
        <source>Key Note Display Info</source>
        <translation>Darstellung der Grundtöne</translation>
    </message>
    <message>
        <source>Key note shape:</source>
        <translation>Form des Grundtons:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Non Key Note Display Info</source>
        <translation>Darstellung der übrigen Töne</translation>
    </message>
    <message>
        <source>Non key note shape:</source>
        <translation>Form der übrigen Töne:</translation>
    </message>
    <message>
        <source>Note Display</source>
        <translation>Notenanzeige</translation>
    </message>
    <message>
        <source>Show note names</source>
        <translation>Notennamen zeigen</translation>
    </message>
    <message>
        <source>Show fingerings</source>
        <translation>Fingersätze zeigen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Hilite Back</source>
        <translation>Markierung Hintergrund</translation>
    </message>
    <message>
        <source>Hilite Text </source>
        <translation>Markierung Text </translation>
    </message>
    <message>
        <source>Number of frets</source>
        <translation>Anzahl der Bünde</translation>
    </message>
</context>
<context>
    <name>CDlgPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>CDlgSpeedTrainer</name>
    <message>
        <source>&amp;Raise the tempo while playing</source>
        <translation>Tempo beim Spielen &amp;steigern</translation>
    </message>
    <message>
        <source>Speed Trainer</source>
        <translation>Tempotrainer</translation>
    </message>
    <message>
        <source>When checked, playing gets faster by itself: after every given number of passes through the notes to play (up and back down) the tempo rises by the step, up to the highest tempo. The slider and the BPM box follow. Stop ends the training and brings back the tempo it started from; a tempo you set while playing is where it goes on from.</source>
        <translation>Wenn angehakt, wird das Spiel von selbst schneller: Nach jeder gegebenen Zahl von Durchgängen durch die zu spielenden Noten (hinauf und wieder hinab) steigt das Tempo um die Stufe, bis zum höchsten Tempo. Schieberegler und BPM-Feld folgen. Stopp beendet das Training und stellt das Ausgangstempo wieder her; ein beim Spielen eingestelltes Tempo ist der neue Ausgangspunkt.</translation>
    </message>
    <message>
        <source>How many beats per minute the tempo rises at each step, 1 to 100.</source>
        <translation>Um wie viele Schläge pro Minute das Tempo bei jeder Stufe steigt, 1 bis 100.</translation>
    </message>
    <message>
        <source>How many whole passes through the notes to play (up and back down) are played at each tempo before it rises.</source>
        <translation>Wie viele ganze Durchgänge durch die zu spielenden Noten (hinauf und wieder hinab) in jedem Tempo gespielt werden, bevor es steigt.</translation>
    </message>
    <message>
        <source>The tempo rises no further than this, 40 to 600 beats per minute.</source>
        <translation>Höher steigt das Tempo nicht, 40 bis 600 Schläge pro Minute.</translation>
    </message>
    <message>
        <source>Tempo &amp;step:</source>
        <translation>Tempo-&amp;Stufe:</translation>
    </message>
    <message>
        <source>&amp;Passes per step:</source>
        <translation>&amp;Durchgänge pro Stufe:</translation>
    </message>
    <message>
        <source>&amp;Highest tempo:</source>
        <translation>&amp;Höchstes Tempo:</translation>
    </message>
</context>
<context>
    <name>CDlgTuning</name>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>(as written below)</source>
        <translation>(wie unten eingetragen)</translation>
    </message>
    <message>
        <source>A tuning to start from: Standard, drop and open tunings, half and whole step down, 7- and 8-string guitars, 4- and 5-string basses, baritone. Its notes fill the lines below, where any string can be changed.</source>
        <translation>Eine Stimmung als Ausgangspunkt: Standard, Drop- und offene Stimmungen, einen Halb- oder Ganzton tiefer, 7- und 8-saitige Gitarren, 4- und 5-saitige Bässe, Bariton. Ihre Töne füllen die Zeilen darunter, in denen sich jede Saite ändern lässt.</translation>
    </message>
    <message>
        <source>How many strings the instrument has, 4 to 8.</source>
        <translation>Wie viele Saiten das Instrument hat, 4 bis 8.</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>&amp;Strings:</source>
        <translation>&amp;Saiten:</translation>
    </message>
    <message>
        <source>The open note of this string with its octave, such as E2, F#1 or Eb4. The lines go from the lowest string (the thickest) up to the highest.</source>
        <translation>Der Ton der leeren Saite mit Oktave, etwa E2, F#1 oder Eb4. Die Zeilen gehen von der tiefsten Saite (der dicksten) bis zur höchsten.</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Tiefste:</translation>
    </message>
    <message>
        <source>String %1 up:</source>
        <translation>Saite %1 aufwärts:</translation>
    </message>
    <message>
        <source>%1 goes above G9, the highest MIDI note (127): its highest string, %2, reaches MIDI note %3 at fret %4. On %4 frets the highest string can be at most %5.</source>
        <translation>%1 reicht über G9 hinaus, die höchste MIDI-Note (127): Ihre höchste Saite, %2, erreicht im %4. Bund die MIDI-Note %3. Bei %4 Bünden darf die höchste Saite höchstens %5 sein.</translation>
    </message>
    <message>
        <source>%1 goes below C-1, the lowest MIDI note (0).</source>
        <translation>%1 reicht unter C-1, die tiefste MIDI-Note (0).</translation>
    </message>
</context>
<context>
    <name>CInputPage</name>
    <message>
        <source>Capture device</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>Default device</source>
        <translation>Standardgerät</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>Input level: how loud the chosen device hears you while this page is open; play a note and the bar should rise well above the quiet level, without reaching the end.</source>
        <translation>Eingangspegel: wie laut das gewählte Gerät Sie hört, solange diese Seite offen ist; spielen Sie einen Ton, dann sollte der Balken deutlich über den Ruhepegel steigen, ohne das Ende zu erreichen.</translation>
    </message>
    <message>
        <source>MIDI input port</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Raise the tempo only after a clean pass</source>
        <translation>Tempo nur nach einem fehlerfreien Durchgang steigern</translation>
    </message>
    <message>
        <source>With the speed trainer on, a check raises the tempo by the trainer&apos;s step only after a pass with every note right.</source>
        <translation>Bei eingeschaltetem Tempotrainer steigert die Prüfung das Tempo nur nach einem Durchgang mit lauter richtigen Tönen um die Stufe des Trainers.</translation>
    </message>
    <message>
        <source>Lower it by a step after a pass with mistakes</source>
        <translation>Nach einem Durchgang mit Fehlern um eine Stufe senken</translation>
    </message>
    <message>
        <source>With the speed trainer on, a check lowers the tempo by the trainer&apos;s step after a pass with a note wrong, late, early or missed.</source>
        <translation>Bei eingeschaltetem Tempotrainer senkt die Prüfung das Tempo um die Stufe des Trainers nach einem Durchgang mit einem falschen, späten, frühen oder fehlenden Ton.</translation>
    </message>
    <message>
        <source>&amp;Capture device:</source>
        <translation>&amp;Aufnahmegerät:</translation>
    </message>
    <message>
        <source>Input level:</source>
        <translation>Eingangspegel:</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>&amp;MIDI-Eingang:</translation>
    </message>
    <message>
        <source>Capture device: the microphone or guitar audio interface Check My Playing listens to; the desktop&apos;s default one unless another is chosen. If the chosen one is not there when listening starts, the default one is used, and a line says so.</source>
        <translation>Aufnahmegerät: das Mikrofon oder Gitarren-Audiointerface, dem „Mein Spiel prüfen“ zuhört; das Standardgerät des Desktops, sofern kein anderes gewählt ist. Ist das gewählte beim Beginn des Zuhörens nicht da, wird das Standardgerät verwendet, und eine Zeile sagt es.</translation>
    </message>
    <message>
        <source>MIDI input port: a MIDI guitar or keyboard on the ALSA sequencer; its notes need no detection. With a port chosen, Check My Playing and the quiz&apos;s Play this note listen to it alone, on any channel, and the capture device stays closed; the port is opened only while they listen. None: listen to the capture device.</source>
        <translation>MIDI-Eingangsport: eine MIDI-Gitarre oder ein Keyboard am ALSA-Sequencer; ihre Töne brauchen keine Erkennung. Ist ein Port gewählt, hören „Mein Spiel prüfen“ und „Diesen Ton spielen“ des Quiz nur ihm zu, auf jedem Kanal, und das Aufnahmegerät bleibt geschlossen; der Port ist nur offen, solange sie zuhören. Keiner: dem Aufnahmegerät zuhören.</translation>
    </message>
</context>
<context>
    <name>CKivra01App</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Capo</source>
        <translation>Kapodaster</translation>
    </message>
    <message>
        <source>Capo on fret (0 for none):</source>
        <translation>Kapodaster auf Bund (0 für keinen):</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 files could not be opened:
%2</source>
        <translation>%1 Dateien konnten nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>
and %1 more.</source>
        <translation>
und %1 weitere.</translation>
    </message>
    <message>
        <source>

The first:
</source>
        <translation>

Die erste:
</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Klang</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Eingang</translation>
    </message>
    <message>
        <source>Export Practice Log</source>
        <translation>Übungsprotokoll exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the practice log</source>
        <translation>Schreiben von %1 verweigert: Das ist das Übungsprotokoll</translation>
    </message>
    <message>
        <source>Cannot read the practice log (%1)</source>
        <translation>Das Übungsprotokoll kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>CKivra01Doc</name>
    <message>
        <source>%1
The file gives %2 as %3, which Modora cannot use.</source>
        <translation>%1
Die Datei gibt %2 als %3 an; damit kann Modora nichts anfangen.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Cannot find this file.</source>
        <translation>Diese Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>This is not a settings file but a folder or a device.</source>
        <translation>Das ist keine Einstellungsdatei, sondern ein Ordner oder ein Gerät.</translation>
    </message>
    <message>
        <source>Cannot open this file: %1</source>
        <translation>Diese Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Cannot read this file: %1</source>
        <translation>Diese Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1
Cannot save this file: %2</source>
        <translation>%1
Diese Datei kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CKivra01View</name>
    <message>
        <source>Scale Display Info</source>
        <translation>Tonleiter-Anzeige</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Tonart:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Scale Type:</source>
        <translation>Tonleitertyp:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>View non active scale notes</source>
        <translation>Inaktive Tonleitertöne zeigen</translation>
    </message>
    <message>
        <source>Play Control</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Ruhig</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rasch</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>All Notes Off</source>
        <translation>Alle Noten aus</translation>
    </message>
    <message>
        <source>All Notes On</source>
        <translation>Alle Noten an</translation>
    </message>
    <message>
        <source>The key: one of the fifteen major key signatures. Every note on the neck is spelled as this key spells it.</source>
        <translation>Die Tonart: eine der fünfzehn Dur-Vorzeichnungen. Jeder Ton auf dem Griffbrett wird so geschrieben, wie diese Tonart ihn schreibt.</translation>
    </message>
    <message>
        <source>The fingering pattern to show: five CAGED, the 3 per string and two Horizontal patterns. It is placed where it sounds the key.</source>
        <translation>Das zu zeigende Griffmuster: fünf CAGED-, die 3-pro-Saite- und zwei horizontale Griffmuster. Es wird dort platziert, wo es die Tonart erklingen lässt.</translation>
    </message>
    <message>
        <source>The scale type. The mode list works with Major only.</source>
        <translation>Der Tonleitertyp. Die Modusliste gilt nur für Dur.</translation>
    </message>
    <message>
        <source>The mode of the major scale: which note of the scale is drawn as the key note. The notes themselves stay the same. Scale Info shows a mode other than Ionian from its own key note too, and View &gt; Interval Labels counts the intervals from it.</source>
        <translation>Der Modus der Durtonleiter: welcher Ton der Tonleiter als Grundton gezeichnet wird. Die Töne selbst bleiben gleich. Tonleiter-Info zeigt einen anderen Modus als Ionisch auch von seinem eigenen Grundton aus, und Ansicht &gt; Intervall-Beschriftung zählt die Intervalle von ihm aus.</translation>
    </message>
    <message>
        <source>Plays the notes from From to To up and back down, over and over, highlighting each note as it sounds.</source>
        <translation>Spielt die Noten von Von bis Bis hinauf und wieder hinab, immer wieder, und hebt jede Note hervor, während sie klingt.</translation>
    </message>
    <message>
        <source>Stops playing and silences every note.</source>
        <translation>Beendet die Wiedergabe und lässt jede Note verstummen.</translation>
    </message>
    <message>
        <source>The tempo, from 40 (Slow) to 600 (Fast) beats per minute. It takes effect when you let go of the slider.</source>
        <translation>Das Tempo, von 40 (Langsam) bis 600 (Schnell) Schlägen pro Minute. Es gilt, sobald Sie den Schieberegler loslassen.</translation>
    </message>
    <message>
        <source>The tempo in beats per minute, 40 to 600: type a number.</source>
        <translation>Das Tempo in Schlägen pro Minute, 40 bis 600: eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>The first note of the pattern to play, counted from the lowest.</source>
        <translation>Die erste zu spielende Note des Griffmusters, von der tiefsten an gezählt.</translation>
    </message>
    <message>
        <source>The last note of the pattern to play.</source>
        <translation>Die letzte zu spielende Note des Griffmusters.</translation>
    </message>
    <message>
        <source>The guitar sound to play with; it applies from the next note.</source>
        <translation>Der Gitarrenklang für die Wiedergabe; er gilt ab der nächsten Note.</translation>
    </message>
    <message>
        <source>The guitar neck: key notes in the key-note shape and colours, the other notes of the pattern in the non-key shape and colours. View &gt; Left-Handed Neck mirrors it, the nut on the right.</source>
        <translation>Das Griffbrett: Grundtöne in Form und Farben der Grundtöne, die übrigen Töne des Griffmusters in Form und Farben der übrigen Töne. Ansicht &gt; Griffbrett für Linkshänder spiegelt es, der Sattel rechts.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create timer</source>
        <translation>Fehler: Der Zeitgeber kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Hide non active scale notes</source>
        <translation>Inaktive Tonleitertöne ausblenden</translation>
    </message>
    <message>
        <source>The key the scale and the neck&apos;s notes are spelled in</source>
        <translation>Die Tonart, in der die Tonleiter und die Töne des Griffbretts geschrieben werden</translation>
    </message>
    <message>
        <source>The fingering pattern shown on the neck</source>
        <translation>Das auf dem Griffbrett gezeigte Griffmuster</translation>
    </message>
    <message>
        <source>The scale type</source>
        <translation>Der Tonleitertyp</translation>
    </message>
    <message>
        <source>The mode: which note of the scale is the key note</source>
        <translation>Der Modus: welcher Ton der Tonleiter der Grundton ist</translation>
    </message>
    <message>
        <source>The first note of the pattern to play</source>
        <translation>Die erste zu spielende Note des Griffmusters</translation>
    </message>
    <message>
        <source>The last note of the pattern to play</source>
        <translation>Die letzte zu spielende Note des Griffmusters</translation>
    </message>
    <message>
        <source>The guitar sound to play with</source>
        <translation>Der Gitarrenklang für die Wiedergabe</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The tempo, from slow to fast, 40 to 600 beats per minute</source>
        <translation>Das Tempo, von langsam bis schnell, 40 bis 600 Schläge pro Minute</translation>
    </message>
    <message>
        <source>Beats per minute</source>
        <translation>Schläge pro Minute</translation>
    </message>
    <message>
        <source>The tempo in beats per minute, 40 to 600</source>
        <translation>Das Tempo in Schlägen pro Minute, 40 bis 600</translation>
    </message>
    <message>
        <source>Plays the notes from From to To up and back down</source>
        <translation>Spielt die Noten von Von bis Bis hinauf und wieder hinab</translation>
    </message>
    <message>
        <source>Stops playing</source>
        <translation>Beendet die Wiedergabe</translation>
    </message>
    <message>
        <source>Scale form</source>
        <translation>Tonleiter-Formular</translation>
    </message>
    <message>
        <source>Pass %1: %2</source>
        <translation>Durchgang %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the sound to be ready…</source>
        <translation>Warten, bis der Klang bereit ist…</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <translation>Kein Klang: %1</translation>
    </message>
    <message>
        <source>No sound: there is no synthesiser</source>
        <translation>Kein Klang: Es gibt keinen Synthesizer</translation>
    </message>
    <message>
        <source>Test Sound played through %1</source>
        <translation>Klangtest über %1 gespielt</translation>
    </message>
    <message>
        <source>Test Sound played through %1, device %2</source>
        <translation>Klangtest über %1 gespielt, Gerät %2</translation>
    </message>
    <message>
        <source>capo %1</source>
        <translation>Kapo %1</translation>
    </message>
    <message>
        <source>The MIDI input port %1 cannot be listened to; choose another under Configure &gt; Preferences, Input.</source>
        <translation>Dem MIDI-Eingangsport %1 kann nicht zugehört werden; wählen Sie unter Einstellungen &gt; Programmeinstellungen, Eingabe einen anderen.</translation>
    </message>
    <message>
        <source>The capture device %1 went away, and the check stopped; nothing was judged or logged after it. Connect it again, or choose another under Configure &gt; Preferences, Input.</source>
        <translation>Das Aufnahmegerät %1 ist weg, und die Prüfung wurde beendet; danach wurde nichts bewertet oder protokolliert. Schließen Sie es wieder an oder wählen Sie unter Einstellungen &gt; Programmeinstellungen, Eingabe ein anderes.</translation>
    </message>
    <message>
        <source>The audio driver %1 did not open; playing through %2</source>
        <translation>Der Audiotreiber %1 ließ sich nicht öffnen; es wird über %2 gespielt</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Set Printout Active Screen</source>
        <translation>Ausdruck: aktiver Bildschirm</translation>
    </message>
    <message>
        <source>Set Printout Pattern Group B+W</source>
        <translation>Ausdruck: Griffmustergruppe S/W</translation>
    </message>
    <message>
        <source>Set Printout Pattern Group Color</source>
        <translation>Ausdruck: Griffmustergruppe in Farbe</translation>
    </message>
    <message>
        <source>Print mode 2</source>
        <translation>Druckmodus 2</translation>
    </message>
    <message>
        <source>Print mode 3</source>
        <translation>Druckmodus 3</translation>
    </message>
    <message>
        <source>Print Pattern Groups in the Current Key</source>
        <translation>Griffmustergruppen in der aktuellen Tonart drucken</translation>
    </message>
    <message>
        <source>Print Headings</source>
        <translation>Überschriften drucken</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Scale Info</source>
        <translation>&amp;Tonleiter-Info</translation>
    </message>
    <message>
        <source>All Scale Notes</source>
        <translation>Alle Tonleitertöne</translation>
    </message>
    <message>
        <source>&amp;Guitar Neck</source>
        <translation>&amp;Griffbrett</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Direkthilfe</translation>
    </message>
    <message>
        <source>&amp;About Modora...</source>
        <translation>Ü&amp;ber Modora...</translation>
    </message>
    <message>
        <source>View details on current scale</source>
        <translation>Einzelheiten zur aktuellen Tonleiter anzeigen</translation>
    </message>
    <message>
        <source>Set display characteristics of the guitar neck</source>
        <translation>Darstellung des Griffbretts einstellen</translation>
    </message>
    <message>
        <source>Print the active scale set</source>
        <translation>Die aktive Tonleiter drucken</translation>
    </message>
    <message>
        <source>Print preview the active scale set</source>
        <translation>Druckvorschau der aktiven Tonleiter</translation>
    </message>
    <message>
        <source>Print pattern groups placed and named in the key shown</source>
        <translation>Griffmustergruppen in der gezeigten Tonart gesetzt und benannt drucken</translation>
    </message>
    <message>
        <source>When checked, a pattern-group printout shows every pattern in the key on screen, placed where the form places it; a pattern that does not fit the neck there is left out. When not checked, the sheet is in G.</source>
        <translation>Wenn angehakt, zeigt ein Griffmustergruppen-Ausdruck jedes Griffmuster in der Tonart auf dem Bildschirm, dort platziert, wo das Formular es platziert; ein Griffmuster, das dort nicht auf das Griffbrett passt, entfällt. Wenn nicht angehakt, steht das Blatt in G.</translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above each neck</source>
        <translation>Tonart, Tonleitertyp, Modus und Griffmuster über jedes Griffbrett drucken</translation>
    </message>
    <message>
        <source>When checked, every printed neck has a line above it naming the key, scale type, mode and pattern, for example &quot;E Major (Ionian), CAGED 3&quot;. No neck moves for it.</source>
        <translation>Wenn angehakt, steht über jedem gedruckten Griffbrett eine Zeile mit Tonart, Tonleitertyp, Modus und Griffmuster, zum Beispiel &quot;E Major (Ionian), CAGED 3&quot;. Kein Griffbrett verschiebt sich dafür.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Left-Handed Neck</source>
        <translation>Griffbrett für Linkshänder</translation>
    </message>
    <message>
        <source>Interval Labels</source>
        <translation>Intervall-Beschriftung</translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player, the nut on the right</source>
        <translation>Griffbrett für Linkshänder zeichnen, Sattel rechts</translation>
    </message>
    <message>
        <source>Left-Handed Neck: the neck is drawn mirrored, the nut on the right and the frets, fret markers and notes mirrored with it; the strings keep their order and the text reads as usual. Screen, printouts and picture exports follow. Kept in the program&apos;s preferences.</source>
        <translation>Griffbrett für Linkshänder: Das Griffbrett wird gespiegelt gezeichnet, der Sattel rechts, Bünde, Bundmarkierungen und Töne mitgespiegelt; die Saiten behalten ihre Reihenfolge und der Text liest sich wie gewohnt. Bildschirm, Ausdrucke und Bildexporte folgen. Wird in den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Label every note with its interval from the key note of the shown mode</source>
        <translation>Jeden Ton mit seinem Intervall zum Grundton des gezeigten Modus beschriften</translation>
    </message>
    <message>
        <source>Interval Labels: every marked note shows its interval from the key note of the shown mode (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), spelled as the scale&apos;s own degrees. While on, it takes the place of the Note Display choice of the Configuration dialog on screen, in printouts and exports; the settings file keeps its own choice. Kept in the program&apos;s preferences.</source>
        <translation>Intervall-Beschriftung: Jeder markierte Ton zeigt sein Intervall zum Grundton des gezeigten Modus (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), benannt nach den Stufen der Tonleiter. Solange sie an ist, ersetzt sie die Notenanzeige des Einstellungsdialogs auf dem Bildschirm, in Ausdrucken und Exporten; die Einstellungsdatei behält ihre eigene Wahl. Wird in den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Stimmung…</translation>
    </message>
    <message>
        <source>Choose the guitar&apos;s tuning and number of strings</source>
        <translation>Stimmung und Saitenzahl der Gitarre wählen</translation>
    </message>
    <message>
        <source>Tuning: the instrument the patterns are placed on, a preset (drop D, DADGAD, open tunings, half or whole step down, 7- and 8-string, bass, baritone) or 4 to 8 strings written note by note from the lowest. The neck shows as many strings, their names at the nut; the patterns keep their position, the strings tuned as in standard keep the standard notes, and playing and every export sound the real pitch. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Stimmung: das Instrument, auf dem die Griffmuster liegen, eine Vorlage (Drop D, DADGAD, offene Stimmungen, einen Halb- oder Ganzton tiefer, 7- und 8-saitig, Bass, Bariton) oder 4 bis 8 Saiten, Ton für Ton von der tiefsten an geschrieben. Das Griffbrett zeigt so viele Saiten, ihre Namen am Sattel; die Griffmuster behalten ihre Lage, die wie im Standard gestimmten Saiten behalten die Standardtöne, und Wiedergabe und jeder Export erklingen in der wirklichen Tonhöhe. Wird in den Programmeinstellungen gespeichert, nicht in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Capo…</source>
        <translation>Kapodaster…</translation>
    </message>
    <message>
        <source>Put a capo on a fret, or take it off</source>
        <translation>Einen Kapodaster auf einen Bund setzen oder abnehmen</translation>
    </message>
    <message>
        <source>Capo: a capo on fret 1 to 12, or none (0). It is drawn across the neck; every note of a pattern lies at or above it, a note on its fret sounding as the open string, and a pattern that cannot is moved an octave or refused. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Kapodaster: ein Kapodaster auf Bund 1 bis 12 oder keiner (0). Er wird quer über das Griffbrett gezeichnet; jeder Ton eines Griffmusters liegt auf oder über ihm, ein Ton auf seinem Bund klingt wie die leere Saite, und ein Griffmuster, bei dem das nicht geht, wird um eine Oktave verschoben oder abgelehnt. Wird in den Programmeinstellungen gespeichert, nicht in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>Speed Trainer…</source>
        <translation>Tempotrainer…</translation>
    </message>
    <message>
        <source>Raise the tempo step by step while playing</source>
        <translation>Das Tempo beim Spielen stufenweise steigern</translation>
    </message>
    <message>
        <source>Speed Trainer: sets up a training in which playing gets faster by itself. While it is on, after every given number of passes through the notes to play (up and back down) the tempo rises by the given step, up to the highest tempo; the slider and the BPM box show it rising. Stop ends the training and brings back the tempo it started from. A MIDI export holds the passes up to the highest tempo. Kept in the program&apos;s preferences.</source>
        <translation>Tempotrainer: richtet ein Training ein, bei dem das Spiel von selbst schneller wird. Solange er an ist, steigt das Tempo nach jeder gegebenen Zahl von Durchgängen durch die zu spielenden Noten (hinauf und wieder hinab) um die gegebene Stufe, bis zum höchsten Tempo; Schieberegler und BPM-Feld zeigen den Anstieg. Stopp beendet das Training und stellt das Ausgangstempo wieder her. Ein MIDI-Export enthält die Durchgänge bis zum höchsten Tempo. Wird in den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Count-In</source>
        <translation>Einzählen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>2 Clicks</source>
        <translation>2 Klicks</translation>
    </message>
    <message>
        <source>4 Clicks</source>
        <translation>4 Klicks</translation>
    </message>
    <message>
        <source>Click on Every Step</source>
        <translation>Klick bei jedem Schritt</translation>
    </message>
    <message>
        <source>Sound a click with every note</source>
        <translation>Mit jeder Note einen Klick spielen</translation>
    </message>
    <message>
        <source>Click on Every Step: a click (a side stick on the General MIDI percussion channel) sounds with every note played, in time with it; the guitar&apos;s notes are unchanged. A MIDI export holds the clicks too. Kept in the program&apos;s preferences.</source>
        <translation>Klick bei jedem Schritt: Mit jeder gespielten Note erklingt ein Klick (ein Side Stick auf dem General-MIDI-Schlagzeugkanal), genau im Takt; die Töne der Gitarre bleiben unverändert. Ein MIDI-Export enthält die Klicks ebenfalls. Wird in den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Scale info</source>
        <translation>Tonleiter-Info</translation>
    </message>
    <message>
        <source>Config guitar</source>
        <translation>Gitarre einrichten</translation>
    </message>
    <message>
        <source>View scale notes - 1 or all</source>
        <translation>Tonleitertöne zeigen – eins oder alle</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Programmeinstellungen…</translation>
    </message>
    <message>
        <source>Set the program&apos;s own preferences: the sound, the input and more</source>
        <translation>Die eigenen Einstellungen des Programms festlegen: Klang, Eingang und mehr</translation>
    </message>
    <message>
        <source>The program&apos;s preferences that need more than a check mark, a page each. They are kept with the program, not in the settings file; OK keeps every page&apos;s choices, Cancel none.</source>
        <translation>Die Einstellungen des Programms, die mehr als ein Häkchen brauchen, jede auf einer eigenen Seite. Sie werden beim Programm gespeichert, nicht in der Einstellungsdatei; OK übernimmt die Auswahl aller Seiten, Abbrechen keine.</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Fortschritt…</translation>
    </message>
    <message>
        <source>Progress: plots from the practice log, which keeps every run from Play to Stop (key, scale type, mode, pattern, tuning, the tempo of each pass) and the quiz&apos;s answers: the highest clean tempo of each pattern day by day, the minutes practised per day and the patterns left longest. Export CSV writes the whole log for a spreadsheet. The log is practice.sqlite in your data folder.</source>
        <translation>Fortschritt: Diagramme aus dem Übungsprotokoll, das jede Wiedergabe von Abspielen bis Stopp festhält (Tonart, Tonleitertyp, Modus, Griffmuster, Stimmung, das Tempo jedes Durchgangs) und die Antworten im Quiz: das höchste fehlerfreie Tempo jedes Griffmusters Tag für Tag, die geübten Minuten pro Tag und die am längsten liegen gelassenen Griffmuster. CSV exportieren schreibt das ganze Protokoll für eine Tabellenkalkulation. Das Protokoll ist practice.sqlite in Ihrem Datenordner.</translation>
    </message>
    <message>
        <source>Check My Playing</source>
        <translation>Mein Spiel prüfen</translation>
    </message>
    <message>
        <source>Play along and have each note judged</source>
        <translation>Mitspielen und jeden Ton bewerten lassen</translation>
    </message>
    <message>
        <source>Check My Playing: after the count-in, play the notes along with Modora (or to its clicks alone) into the microphone, a guitar audio interface or a MIDI guitar chosen on the Input page of Preferences. Modora listens and marks each note on the neck as it is judged: a green ring with a tick is right; a red square with the note heard is wrong; an orange wedge is late (pointing right) or early (pointing left), more than 80 ms or 30 % of a step off, whichever is smaller; a grey dashed ring with a dash is missed. Step 1 is the first note heard; the others follow at the tempo. After each pass the status bar and the pass report give the counts and the worst notes. Stop ends the check.</source>
        <translation>Mein Spiel prüfen: Spielen Sie nach dem Einzählen die Töne mit Modora (oder nur zu seinen Klicks) ins Mikrofon, über ein Gitarren-Audiointerface oder eine MIDI-Gitarre, gewählt auf der Seite Eingang der Programmeinstellungen. Modora hört zu und markiert jeden Ton auf dem Griffbrett, sobald er bewertet ist: ein grüner Ring mit Haken ist richtig; ein rotes Quadrat mit dem gehörten Ton ist falsch; ein oranger Keil ist zu spät (nach rechts zeigend) oder zu früh (nach links zeigend), mehr als 80 ms oder 30 % eines Schritts daneben, je nachdem, was kleiner ist; ein grauer gestrichelter Ring mit Strich fehlt. Schritt 1 ist der erste gehörte Ton; die anderen folgen im Tempo. Nach jedem Durchgang nennen die Statusleiste und der Durchgangsbericht die Zahlen und die schlechtesten Töne. Stopp beendet die Prüfung.</translation>
    </message>
    <message>
        <source>Mute Guitar While Checking</source>
        <translation>Gitarre beim Prüfen stumm</translation>
    </message>
    <message>
        <source>Mute Guitar While Checking: during Check My Playing Modora plays no guitar notes, only a click on every step, so that the microphone hears the player alone. Kept in the program&apos;s preferences.</source>
        <translation>Gitarre beim Prüfen stumm: Während Mein Spiel prüfen spielt Modora keine Gitarrentöne, nur einen Klick bei jedem Schritt, damit das Mikrofon nur den Spieler hört. Wird in den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation>Klangtest</translation>
    </message>
    <message>
        <source>Play a short arpeggio and show which driver and device played it</source>
        <translation>Ein kurzes Arpeggio spielen und zeigen, welcher Treiber und welches Gerät es gespielt haben</translation>
    </message>
    <message>
        <source>Test Sound: plays a short arpeggio through the synthesiser and then says in the status bar which audio driver and device played it, or, when nothing can sound, why, with a button to the Sound page of Configure &gt; Preferences.</source>
        <translation>Klangtest: spielt ein kurzes Arpeggio über den Synthesizer und nennt dann in der Statusleiste den Audiotreiber und das Gerät, die es gespielt haben, oder, wenn nichts klingen kann, den Grund, mit einer Schaltfläche zur Seite Klang unter Einstellungen &gt; Programmeinstellungen.</translation>
    </message>
    <message>
        <source>Keep a Practice Log</source>
        <translation>Übungsprotokoll führen</translation>
    </message>
    <message>
        <source>Write every run from Play to Stop into the practice log</source>
        <translation>Jede Wiedergabe von Abspielen bis Stopp ins Übungsprotokoll schreiben</translation>
    </message>
    <message>
        <source>Keep a Practice Log: every run from Play to Stop, with the tempo of each pass, goes into the practice log (practice.sqlite in your data folder), which View &gt; Progress plots. When not checked, Play writes nothing; the log kept so far stays. Kept in the program&apos;s preferences.</source>
        <translation>Übungsprotokoll führen: Jede Wiedergabe von Abspielen bis Stopp kommt mit dem Tempo jedes Durchgangs ins Übungsprotokoll (practice.sqlite in Ihrem Datenordner), das Ansicht &gt; Fortschritt als Diagramm zeigt. Nicht angehakt schreibt Abspielen nichts; das bisherige Protokoll bleibt erhalten. Wird in den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Quiz…</source>
        <translation>Quiz…</translation>
    </message>
    <message>
        <source>Quiz: a note-finding quiz on the neck shown. &quot;Find every C on the G string&quot; is answered by clicking the neck, &quot;name this note&quot; by choosing its name, &quot;play this note&quot; by playing it while the listening check hears the guitar. Choose the strings, the frets and whether only the shown scale&apos;s notes are asked. Answers are timed; notes answered wrong or slowly come up more often, and every answer goes into the practice log.</source>
        <translation>Quiz: ein Quiz zum Finden der Töne auf dem gezeigten Griffbrett. „Finde jedes C auf der G-Saite“ wird durch Klicken auf das Griffbrett beantwortet, „benenne diesen Ton“ durch Wahl seines Namens, „spiele diesen Ton“ durch Spielen, während die Hörprüfung die Gitarre hört. Wählen Sie die Saiten, die Bünde und ob nur die Töne der gezeigten Tonleiter gefragt werden. Die Antworten werden gestoppt; falsch oder langsam beantwortete Töne kommen öfter dran, und jede Antwort kommt ins Übungsprotokoll.</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Klangeinstellungen…</translation>
    </message>
    <message>
        <source>Chords of the Key…</source>
        <translation>Akkorde der Tonart…</translation>
    </message>
    <message>
        <source>List the chords of the key and mark one&apos;s tones inside the pattern</source>
        <translation>Die Akkorde der Tonart auflisten und die Töne eines Akkords im Griffmuster markieren</translation>
    </message>
    <message>
        <source>Chords of the Key: the triads and seventh chords on every degree of the shown scale, counted from the shown mode&apos;s key note (I ii iii IV V vi vii° in major), spelled as the key spells them. The chord chosen has its tones marked among the pattern&apos;s notes, in the key note&apos;s colours: the root a square labelled R, the third, fifth and seventh circles labelled 3, 5, 7 (b3, b5, #5, b7, bb7 when altered); the other notes are passing notes, drawn as small bars. Screen, printout and every export follow; Scale Info adds the chords as one more line.</source>
        <translation>Akkorde der Tonart: die Dreiklänge und Septakkorde auf jeder Stufe der gezeigten Tonleiter, gezählt vom Grundton des gezeigten Modus (I ii iii IV V vi vii° in Dur), so geschrieben, wie die Tonart sie schreibt. Beim gewählten Akkord werden seine Töne unter den Tönen des Griffmusters in den Farben des Grundtons markiert: der Grundton als Quadrat mit R, Terz, Quinte und Septime als Kreise mit 3, 5, 7 (b3, b5, #5, b7, bb7, wenn alteriert); die übrigen Töne sind Durchgangstöne, als kleine Striche gezeichnet. Bildschirm, Ausdruck und jeder Export folgen; Tonleiter-Info fügt die Akkorde als weitere Zeile hinzu.</translation>
    </message>
    <message>
        <source>Arpeggio Only</source>
        <translation>Nur Arpeggio</translation>
    </message>
    <message>
        <source>Show and play only the chosen chord&apos;s tones</source>
        <translation>Nur die Töne des gewählten Akkords zeigen und spielen</translation>
    </message>
    <message>
        <source>Arpeggio Only: with a chord chosen in Chords of the Key, the passing notes are hidden and Play plays the chord&apos;s tones of the pattern alone, rising then falling, within From and To. The MIDI and MusicXML exports play the same notes.</source>
        <translation>Nur Arpeggio: Ist in Akkorde der Tonart ein Akkord gewählt, werden die Durchgangstöne ausgeblendet und Abspielen spielt nur die Akkordtöne des Griffmusters, auf- und dann absteigend, innerhalb von Von und Bis. Der MIDI- und der MusicXML-Export spielen dieselben Töne.</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Bordun</translation>
    </message>
    <message>
        <source>Drone: while the pattern plays, a sustained organ note on a MIDI channel of its own (channel 3) under the guitar: off, the key note of the shown mode, or the key note and its fifth. It starts with Play and ends with Stop; a MIDI export holds it for the whole file. Kept in the program&apos;s preferences.</source>
        <translation>Bordun: Während das Griffmuster klingt, ein gehaltener Orgelton auf einem eigenen MIDI-Kanal (Kanal 3) unter der Gitarre: aus, der Grundton des gezeigten Modus oder der Grundton mit seiner Quinte. Er beginnt mit Abspielen und endet mit Stopp; ein MIDI-Export hält ihn über die ganze Datei. Wird in den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Key Note</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>Key Note and Fifth</source>
        <translation>Grundton und Quinte</translation>
    </message>
    <message>
        <source>Play the Chord</source>
        <translation>Akkord spielen</translation>
    </message>
    <message>
        <source>Strum the chosen chord once</source>
        <translation>Den gewählten Akkord einmal anschlagen</translation>
    </message>
    <message>
        <source>Play the Chord: strums the chord chosen in Chords of the Key once, low string to high, with the lowest of its tones on each string of the pattern. It is unavailable until a chord is chosen: choose one in View &gt; Chords of the Key…</source>
        <translation>Akkord spielen: schlägt den in Akkorde der Tonart gewählten Akkord einmal an, von der tiefen zur hohen Saite, mit dem tiefsten seiner Töne auf jeder Saite des Griffmusters. Solange kein Akkord gewählt ist, ist der Befehl nicht verfügbar: wählen Sie einen unter Ansicht &gt; Akkorde der Tonart…</translation>
    </message>
    <message>
        <source>Count-In: none, or 1 to 8 clicks at the current tempo before the first note after Play, on the General MIDI percussion channel (a side stick). A MIDI export begins with them too, and Check My Playing counts in with them (4 clicks when none is chosen). Kept in the program&apos;s preferences.</source>
        <translation>Einzähler: keiner oder 1 bis 8 Klicks im aktuellen Tempo vor dem ersten Ton nach Abspielen, auf dem General-MIDI-Schlagzeugkanal (ein Side-Stick). Ein MIDI-Export beginnt ebenfalls damit, und „Mein Spiel prüfen“ zählt damit ein (4 Klicks, wenn keiner gewählt ist). In den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>1 Click</source>
        <translation>1 Klick</translation>
    </message>
    <message>
        <source>3 Clicks</source>
        <translation>3 Klicks</translation>
    </message>
    <message>
        <source>5 Clicks</source>
        <translation>5 Klicks</translation>
    </message>
    <message>
        <source>6 Clicks</source>
        <translation>6 Klicks</translation>
    </message>
    <message>
        <source>7 Clicks</source>
        <translation>7 Klicks</translation>
    </message>
    <message>
        <source>8 Clicks</source>
        <translation>8 Klicks</translation>
    </message>
    <message>
        <source>Check My Chord</source>
        <translation>Meinen Akkord prüfen</translation>
    </message>
    <message>
        <source>Strum the chosen chord and hear which strings rang</source>
        <translation>Den gewählten Akkord anschlagen und hören, welche Saiten klangen</translation>
    </message>
    <message>
        <source>Check My Chord: shows the voicing Play the Chord sounds, one note a string inside the position, and listens while you strum it. Each string is said to have rung right, to be missing, or to be wrong (with the note heard there); the chord passes with all its strings, or with 60 % of them if you choose so. It is unavailable until a chord is chosen: choose one in View &gt; Chords of the Key…</source>
        <translation>Meinen Akkord prüfen: zeigt die Lage, die „Akkord spielen“ erklingen lässt, ein Ton je Saite innerhalb der Position, und hört zu, während Sie ihn anschlagen. Für jede Saite heißt es, sie klang richtig, fehlt oder ist falsch (mit dem dort gehörten Ton); der Akkord ist mit allen Saiten bestanden oder, wenn Sie es so wählen, mit 60 %. Solange kein Akkord gewählt ist, ist der Befehl nicht verfügbar: wählen Sie einen unter Ansicht &gt; Akkorde der Tonart…</translation>
    </message>
    <message>
        <source>Tuner…</source>
        <translation>Stimmgerät…</translation>
    </message>
    <message>
        <source>Tune the guitar&apos;s strings</source>
        <translation>Die Saiten der Gitarre stimmen</translation>
    </message>
    <message>
        <source>Tuner: a window beside the form that listens through the Input page&apos;s device and shows, for the string heard, how many cents it is off its note in the current tuning (capo included): a needle of 50 cents either way, green within 2 cents. The reference pitch A4 is 440 Hz unless set otherwise (415 to 466 Hz), kept in the preferences.</source>
        <translation>Stimmgerät: ein Fenster neben dem Formular, das über das Gerät der Seite „Eingabe“ zuhört und für die gehörte Saite zeigt, um wie viele Cent sie von ihrem Ton in der aktuellen Stimmung (mit Kapodaster) abweicht: eine Nadel von 50 Cent nach beiden Seiten, grün innerhalb von 2 Cent. Der Kammerton A4 ist 440 Hz, sofern nicht anders eingestellt (415 bis 466 Hz), in den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Lowest Position</source>
        <translation>Tiefste Lage</translation>
    </message>
    <message>
        <source>Place every pattern at the lowest octave where it fits, and offer the open position</source>
        <translation>Jedes Griffmuster in die tiefste Oktave legen, in die es passt, und die offene Lage anbieten</translation>
    </message>
    <message>
        <source>Lowest Position: every pattern is placed at the lowest octave where it fits on the neck, at the first fret or above (at the capo with a capo), so a pattern shown high up the neck moves twelve frets down. The pattern list ends with &quot;Open Position&quot;: the scale&apos;s notes from the nut to the fourth fret on every string, open strings included, each pitch once. Playing, printing and every export follow. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Tiefste Lage: Jedes Griffmuster liegt in der tiefsten Oktave, in die es auf dem Griffbrett passt, ab dem ersten Bund (mit Kapodaster ab dem Kapodaster); ein hoch oben gezeigtes Griffmuster rückt so zwölf Bünde tiefer. Die Griffmusterliste endet mit „Offene Lage“: die Töne der Tonleiter vom Sattel bis zum vierten Bund auf jeder Saite, leere Saiten eingeschlossen, jede Tonhöhe einmal. Wiedergabe, Druck und jeder Export folgen. In den Einstellungen des Programms gespeichert, nicht in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>German Note Names (H)</source>
        <translation>Deutsche Notennamen (H)</translation>
    </message>
    <message>
        <source>Write B natural as H and B flat as B on the neck</source>
        <translation>Auf dem Griffbrett H für B und B für Bb schreiben</translation>
    </message>
    <message>
        <source>German Note Names: the neck and its printout write the notes as German does, H for B and B for B flat. Files, exports and the command line keep the English names. On at first when the program speaks German; kept in the program&apos;s preferences.</source>
        <translation>Deutsche Notennamen: Griffbrett und Ausdruck schreiben die Töne, wie man sie im Deutschen schreibt, H für das englische B und B für Bb. Dateien, Exporte und die Befehlszeile behalten die englischen Namen. Zu Beginn eingeschaltet, wenn das Programm Deutsch spricht; in den Einstellungen des Programms gespeichert.</translation>
    </message>
    <message>
        <source>Play the Chord: strums the chord chosen in Chords of the Key once, low string to high, with the lowest of its tones on each string of the pattern. Nothing sounds while no chord is chosen.</source>
        <translation>Akkord spielen: schlägt den in Akkorde der Tonart gewählten Akkord einmal an, von der tiefen zur hohen Saite, mit dem tiefsten seiner Töne auf jeder Saite des Griffmusters. Solange kein Akkord gewählt ist, klingt nichts.</translation>
    </message>
</context>
<context>
    <name>CNeckPanel</name>
    <message>
        <source>Guitar neck</source>
        <translation>Griffbrett</translation>
    </message>
    <message>
        <source>The guitar neck. With the keyboard: Tab reaches it, the arrow keys move the focus cell over the strings and frets, which says its note, whether it is in the scale and its interval; Enter plays that note.</source>
        <translation>Das Griffbrett. Mit der Tastatur: Tab erreicht es, die Pfeiltasten bewegen das Fokusfeld über Saiten und Bünde, das seinen Ton nennt, ob er zur Tonleiter gehört, und sein Intervall; die Eingabetaste spielt diesen Ton.</translation>
    </message>
</context>
<context>
    <name>CNoteListener</name>
    <message>
        <source>The MIDI input port %1 cannot be listened to; choose another under Configure &gt; Preferences, Input.</source>
        <translation>Dem MIDI-Eingangsport %1 kann nicht zugehört werden; wählen Sie unter Einstellungen &gt; Programmeinstellungen, Eingabe einen anderen.</translation>
    </message>
</context>
<context>
    <name>CPassReportDialog</name>
    <message>
        <source>Pass Report</source>
        <translation>Durchgangsbericht</translation>
    </message>
    <message>
        <source>Pass Report: after each pass of Check My Playing, how many notes were right, wrong, late, early or missed, and the notes that went worst, with their step in the pass.</source>
        <translation>Durchgangsbericht: nach jedem Durchgang von Mein Spiel prüfen, wie viele Töne richtig, falsch, zu spät, zu früh oder fehlend waren, und die schlechtesten Töne mit ihrem Schritt im Durchgang.</translation>
    </message>
    <message>
        <source>Pass %1: %2</source>
        <translation>Durchgang %1: %2</translation>
    </message>
    <message>
        <source>Worst notes:</source>
        <translation>Schlechteste Töne:</translation>
    </message>
    <message>
        <source>step %1: %2 expected, %3 heard</source>
        <translation>Schritt %1: %2 erwartet, %3 gehört</translation>
    </message>
    <message>
        <source>step %1: %2 missed</source>
        <translation>Schritt %1: %2 fehlt</translation>
    </message>
    <message>
        <source>step %1: %2 late by %3 ms</source>
        <translation>Schritt %1: %2 um %3 ms zu spät</translation>
    </message>
    <message>
        <source>step %1: %2 early by %3 ms</source>
        <translation>Schritt %1: %2 um %3 ms zu früh</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>The highest tempo of each pattern played clean, day by day. With the listening check a pass is clean when every note was heard right; without it, every pass played to its end counts.</source>
        <translation>Das höchste fehlerfrei gespielte Tempo jedes Griffmusters, Tag für Tag. Mit der Hörprüfung ist ein Durchgang fehlerfrei, wenn jeder Ton richtig gehört wurde; ohne sie zählt jeder bis zum Ende gespielte Durchgang.</translation>
    </message>
    <message>
        <source>Minutes practised per day, from Play to Stop.</source>
        <translation>Geübte Minuten pro Tag, von Abspielen bis Stopp.</translation>
    </message>
    <message>
        <source>The patterns practised longest ago, with the days since their last practice.</source>
        <translation>Die am längsten nicht geübten Griffmuster, mit den Tagen seit ihrer letzten Übung.</translation>
    </message>
    <message>
        <source>No practice has been logged yet: press Play to start.</source>
        <translation>Noch keine Übung protokolliert: Drücken Sie Abspielen, um zu beginnen.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Writes the whole practice log as a CSV file, one line per pass and per quiz answer, for a spreadsheet.</source>
        <translation>Schreibt das ganze Übungsprotokoll als CSV-Datei, eine Zeile pro Durchgang und pro Quizantwort, für eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Highest clean tempo (bpm)</source>
        <translation>Höchstes fehlerfreies Tempo (BPM)</translation>
    </message>
    <message>
        <source>Minutes practised per day</source>
        <translation>Geübte Minuten pro Tag</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Days since last practised</source>
        <translation>Tage seit der letzten Übung</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Reading the practice log…</source>
        <translation>Das Übungsprotokoll wird gelesen…</translation>
    </message>
</context>
<context>
    <name>CQuizDialog</name>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>A note-finding quiz on the neck. Choose the strings, the frets and whether only the notes of the shown scale are asked, then Start. Find every note by clicking its places on the neck and pressing Done; name a marked note with its button; play a marked note on your guitar when the listening check is on. Each answer is timed; the notes you answer wrong or slowly come up more often. The answers go into the practice log.</source>
        <translation>Ein Quiz zum Finden der Töne auf dem Griffbrett. Wählen Sie die Saiten, die Bünde und ob nur die Töne der gezeigten Tonleiter gefragt werden, dann Start. Finden Sie jeden Ton, indem Sie seine Stellen auf dem Griffbrett anklicken und Fertig drücken; benennen Sie einen markierten Ton mit seiner Schaltfläche; spielen Sie einen markierten Ton auf Ihrer Gitarre, wenn die Hörprüfung an ist. Jede Antwort wird gestoppt; Töne, die Sie falsch oder langsam beantworten, kommen öfter dran. Die Antworten kommen ins Übungsprotokoll.</translation>
    </message>
    <message>
        <source>Strings:</source>
        <translation>Saiten:</translation>
    </message>
    <message>
        <source>Frets:</source>
        <translation>Bünde:</translation>
    </message>
    <message>
        <source>Only the notes of the shown scale</source>
        <translation>Nur die Töne der gezeigten Tonleiter</translation>
    </message>
    <message>
        <source>Find every note</source>
        <translation>Jeden Ton finden</translation>
    </message>
    <message>
        <source>Name this note</source>
        <translation>Diesen Ton benennen</translation>
    </message>
    <message>
        <source>Play this note</source>
        <translation>Diesen Ton spielen</translation>
    </message>
    <message>
        <source>Needs the listening check</source>
        <translation>Braucht die Hörprüfung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip: the next question, this one left unanswered. After a wrong answer the button reads Next, and the neck shows the right places with their names until it is pressed.</source>
        <translation>Überspringen: die nächste Frage, diese bleibt unbeantwortet. Nach einer falschen Antwort heißt die Schaltfläche Weiter, und das Griffbrett zeigt die richtigen Stellen mit ihren Namen, bis sie gedrückt wird.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No note lies within these strings and frets.</source>
        <translation>In diesen Saiten und Bünden liegt kein Ton.</translation>
    </message>
    <message>
        <source>Find every %1 on the %2 string (string %3), then press Done.</source>
        <translation>Finden Sie jedes %1 auf der %2-Saite (Saite %3) und drücken Sie dann Fertig.</translation>
    </message>
    <message>
        <source>Name the marked note.</source>
        <translation>Benennen Sie den markierten Ton.</translation>
    </message>
    <message>
        <source>Play the marked note.</source>
        <translation>Spielen Sie den markierten Ton.</translation>
    </message>
    <message>
        <source>Right: %1, in %2 s.</source>
        <translation>Richtig: %1, in %2 s.</translation>
    </message>
    <message>
        <source>Wrong: it was %1 (%2 s).</source>
        <translation>Falsch: Es war %1 (%2 s).</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>Play this note: a place is marked and you play it on your guitar. Modora hears it through the MIDI input port chosen under Configure &gt; Preferences, Input, or else through the capture device chosen there; the first note heard answers. Offered when Modora can listen.</source>
        <translation>Diesen Ton spielen: eine Stelle ist markiert, und Sie spielen sie auf Ihrer Gitarre. Modora hört ihn über den unter Einstellungen &gt; Programmeinstellungen, Eingabe gewählten MIDI-Eingangsport oder sonst über das dort gewählte Aufnahmegerät; der erste gehörte Ton ist die Antwort. Angeboten, wenn Modora zuhören kann.</translation>
    </message>
</context>
<context>
    <name>CScaleInfoDialog</name>
    <message>
        <source>Scale Info</source>
        <translation>Tonleiter-Info</translation>
    </message>
    <message>
        <source>Key Notes:</source>
        <translation>Grundtöne:</translation>
    </message>
    <message>
        <source>Intervals:</source>
        <translation>Intervalle:</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>Show the &amp;mode&apos;s lines</source>
        <translation>Zeilen des &amp;Modus zeigen</translation>
    </message>
    <message>
        <source>With the Major scale type in a mode other than Ionian, shows below the three lines the mode itself from its own key note: its name, its notes up to its octave, its intervals and its steps. Off, the window shows the three lines of the scale alone.</source>
        <translation>Beim Tonleitertyp Dur in einem anderen Modus als Ionisch zeigt es unter den drei Zeilen den Modus selbst von seinem eigenen Grundton aus: seinen Namen, seine Töne bis zur Oktave, seine Intervalle und Schritte. Aus, zeigt das Fenster nur die drei Zeilen der Tonleiter.</translation>
    </message>
    <message>
        <source>Chords:</source>
        <translation>Akkorde:</translation>
    </message>
</context>
<context>
    <name>CSelection</name>
    <message>
        <source>Not enough frets to display scale.</source>
        <translation>Nicht genug Bünde, um die Tonleiter darzustellen.</translation>
    </message>
    <message>
        <source>Pattern does not exist for selected scale type. Try selecting a pattern common to all scales such as CAGED 1 and then change scale type</source>
        <translation>Dieses Griffmuster gibt es für den gewählten Tonleitertyp nicht. Wählen Sie ein Griffmuster, das alle Tonleitern haben, etwa CAGED 1, und wechseln Sie dann den Tonleitertyp</translation>
    </message>
</context>
<context>
    <name>CSoundPage</name>
    <message>
        <source>Automatic (as the desktop has it)</source>
        <translation>Automatisch (wie der Desktop es vorgibt)</translation>
    </message>
    <message>
        <source>Audio driver: where the synthesiser&apos;s sound goes. Automatic tries the desktop&apos;s sound server (PipeWire or PulseAudio) first, then PipeWire, then ALSA, and keeps the one that works. The command line&apos;s --audio-driver wins over it.</source>
        <translation>Audiotreiber: wohin der Klang des Synthesizers geht. Automatisch versucht zuerst den Soundserver des Desktops (PipeWire oder PulseAudio), dann PipeWire, dann ALSA, und behält den, der funktioniert. --audio-driver auf der Befehlszeile hat Vorrang.</translation>
    </message>
    <message>
        <source>Audio &amp;driver:</source>
        <translation>Audio&amp;treiber:</translation>
    </message>
    <message>
        <source>Device: the driver&apos;s output device by its name; &quot;default&quot; is the one the desktop chose.</source>
        <translation>Gerät: das Ausgabegerät des Treibers mit seinem Namen; „default“ ist das vom Desktop gewählte.</translation>
    </message>
    <message>
        <source>De&amp;vice:</source>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>Automatic (the system&apos;s General MIDI SoundFont)</source>
        <translation>Automatisch (die General-MIDI-SoundFont des Systems)</translation>
    </message>
    <message>
        <source>SoundFont: the General MIDI sounds the synthesiser plays with; the installed ones are listed, or type the path of another. The command line&apos;s --soundfont wins over it.</source>
        <translation>SoundFont: die General-MIDI-Klänge, mit denen der Synthesizer spielt; die installierten sind aufgelistet, oder geben Sie den Pfad einer anderen ein. --soundfont auf der Befehlszeile hat Vorrang.</translation>
    </message>
    <message>
        <source>Sound&amp;Font:</source>
        <translation>Sound&amp;Font:</translation>
    </message>
    <message>
        <source>Volume: the synthesiser&apos;s level, 100 % being its own.</source>
        <translation>Lautstärke: der Pegel des Synthesizers, 100 % ist sein eigener.</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>The SoundFont %1 does not exist.</source>
        <translation>Die SoundFont %1 gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>CTunerDialog</name>
    <message>
        <source>Tuner</source>
        <translation>Stimmgerät</translation>
    </message>
    <message>
        <source>Tuner: play one open string at a time. Modora finds the string from the note it hears (or tunes the one chosen), shows how far it is from its note on a needle of 50 cents either way and as a number, and turns green within 2 cents. The reading steadies as the string rings. The strings are those of the tuning chosen in View &gt; Tuning, with the capo; the capture device is the one of the Input page.</source>
        <translation>Stimmgerät: Spielen Sie eine leere Saite nach der anderen. Modora erkennt die Saite am gehörten Ton (oder stimmt die gewählte), zeigt auf einer Nadel von 50 Cent nach beiden Seiten und als Zahl, wie weit sie von ihrem Ton entfernt ist, und wird innerhalb von 2 Cent grün. Die Anzeige beruhigt sich, während die Saite klingt. Die Saiten sind die der unter Ansicht &gt; Stimmung gewählten Stimmung, mit dem Kapodaster; das Aufnahmegerät ist das der Seite „Eingabe“.</translation>
    </message>
    <message>
        <source>String to tune</source>
        <translation>Zu stimmende Saite</translation>
    </message>
    <message>
        <source>String to tune: found from the note heard, or one string chosen, whose note the needle then measures against whatever is heard.</source>
        <translation>Zu stimmende Saite: am gehörten Ton erkannt oder eine gewählte Saite, an deren Ton die Nadel dann alles Gehörte misst.</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Reference pitch A4</source>
        <translation>Kammerton A4</translation>
    </message>
    <message>
        <source>Reference pitch: the frequency of A4 that every note is measured from, 415 to 466 Hz (440 Hz unless the band tunes otherwise). Kept in the program&apos;s preferences.</source>
        <translation>Kammerton: die Frequenz von A4, von der aus jeder Ton gemessen wird, 415 bis 466 Hz (440 Hz, sofern die Band nicht anders stimmt). In den Programmeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Tuning needle</source>
        <translation>Stimmnadel</translation>
    </message>
    <message>
        <source>Note heard</source>
        <translation>Gehörter Ton</translation>
    </message>
    <message>
        <source>Cents from the note</source>
        <translation>Cent vom Ton</translation>
    </message>
    <message>
        <source>Tuner reading</source>
        <translation>Anzeige des Stimmgeräts</translation>
    </message>
    <message>
        <source>&amp;String:</source>
        <translation>&amp;Saite:</translation>
    </message>
    <message>
        <source>&amp;Reference A4:</source>
        <translation>&amp;Kammerton A4:</translation>
    </message>
    <message>
        <source>Found from the note</source>
        <translation>Am Ton erkannt</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Saite %1: %2</translation>
    </message>
    <message>
        <source>Play one string</source>
        <translation>Spielen Sie eine Saite</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 Cent</translation>
    </message>
    <message>
        <source>%1 in tune</source>
        <translation>%1 gestimmt</translation>
    </message>
    <message>
        <source>%1 flat by %2 cents</source>
        <translation>%1 um %2 Cent zu tief</translation>
    </message>
    <message>
        <source>%1 sharp by %2 cents</source>
        <translation>%1 um %2 Cent zu hoch</translation>
    </message>
    <message>
        <source>Tuner reading: %1</source>
        <translation>Anzeige des Stimmgeräts: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Modora: scales and fingering patterns on the guitar neck.</source>
        <translation>Modora: Tonleitern und Griffmuster auf dem Gitarrengriffbrett.</translation>
    </message>
    <message>
        <source>A settings file (.kvr) to open.</source>
        <translation>Eine Einstellungsdatei (.kvr), die geöffnet wird.</translation>
    </message>
    <message>
        <source>Start in your data folder, $XDG_DATA_HOME/Modora (~/.local/share/Modora), made with a default.kvr of default settings if missing.</source>
        <translation>Im eigenen Datenordner starten, $XDG_DATA_HOME/Modora (~/.local/share/Modora); fehlt er, wird er mit einer default.kvr mit Standardeinstellungen angelegt.</translation>
    </message>
    <message>
        <source>General MIDI SoundFont to play with.</source>
        <translation>General-MIDI-SoundFont für die Wiedergabe.</translation>
    </message>
    <message>
        <source>FluidSynth audio driver: alsa, pulseaudio, jack, file ...</source>
        <translation>FluidSynth-Audiotreiber: alsa, pulseaudio, jack, file ...</translation>
    </message>
    <message>
        <source>With the file driver: write what is played to this WAV file.</source>
        <translation>Mit dem Treiber file: das Gespielte in diese WAV-Datei schreiben.</translation>
    </message>
    <message>
        <source>Start playing as soon as the window is up, as if Play had been pressed.</source>
        <translation>Wiedergabe starten, sobald das Fenster offen ist, als wäre Abspielen gedrückt worden.</translation>
    </message>
    <message>
        <source>Print the scale&apos;s notes, intervals and steps and end.</source>
        <translation>Töne, Intervalle und Schritte der Tonleiter ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Key: C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</source>
        <translation>Tonart: C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</translation>
    </message>
    <message>
        <source>Scale type: Major, &quot;Natural Minor&quot;, &quot;Harmonic Minor&quot;, &quot;Melodic Minor&quot;, Pentatonic, &quot;Minor Pentatonic&quot;, Blues.</source>
        <translation>Tonleitertyp: Major, &quot;Natural Minor&quot;, &quot;Harmonic Minor&quot;, &quot;Melodic Minor&quot;, Pentatonic, &quot;Minor Pentatonic&quot;, Blues.</translation>
    </message>
    <message>
        <source>Mode of the major scale, e.g. Dorian.</source>
        <translation>Modus der Durtonleiter, z. B. Dorian.</translation>
    </message>
    <message>
        <source>Pattern: &quot;CAGED 1&quot;..&quot;CAGED 5&quot;, &quot;3 per string 1&quot;..&quot;3 per string 7&quot;, &quot;Horizontal 1&quot;, &quot;Horizontal 2&quot;.</source>
        <translation>Griffmuster: &quot;CAGED 1&quot;..&quot;CAGED 5&quot;, &quot;3 per string 1&quot;..&quot;3 per string 7&quot;, &quot;Horizontal 1&quot;, &quot;Horizontal 2&quot;.</translation>
    </message>
    <message>
        <source>Number of frets, 12 to 24.</source>
        <translation>Anzahl der Bünde, 12 bis 24.</translation>
    </message>
    <message>
        <source>Note labels: names, fingers, none or intervals (each note&apos;s interval from the key note of the shown mode: 1, b3, #4 ...).</source>
        <translation>Beschriftung: names, fingers, none oder intervals (das Intervall jedes Tons zum Grundton des gezeigten Modus: 1, b3, #4 ...).</translation>
    </message>
    <message>
        <source>Show all notes of the scale too.</source>
        <translation>Auch alle übrigen Töne der Tonleiter zeigen.</translation>
    </message>
    <message>
        <source>First note to play (from 1).</source>
        <translation>Erste zu spielende Note (ab 1).</translation>
    </message>
    <message>
        <source>Last note to play (from 1).</source>
        <translation>Letzte zu spielende Note (ab 1).</translation>
    </message>
    <message>
        <source>Tempo, 40 to 600 beats per minute.</source>
        <translation>Tempo, 40 bis 600 Schläge pro Minute.</translation>
    </message>
    <message>
        <source>Sound: 1 to 8, or its name.</source>
        <translation>Klang: 1 bis 8 oder sein Name.</translation>
    </message>
    <message>
        <source>Printout: screen, group-bw or group-color.</source>
        <translation>Ausdruck: screen, group-bw oder group-color.</translation>
    </message>
    <message>
        <source>Page size of a PDF: A4 or Letter.</source>
        <translation>Seitenformat eines PDF: A4 oder Letter.</translation>
    </message>
    <message>
        <source>Size factor of a PNG or SVG picture.</source>
        <translation>Vergrößerungsfaktor eines PNG- oder SVG-Bildes.</translation>
    </message>
    <message>
        <source>Key of a pattern-group printout: G (the default) or current, the key chosen (--key).</source>
        <translation>Tonart eines Griffmuster-Ausdrucks: G (Standard) oder current, die gewählte Tonart (--key).</translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above every neck.</source>
        <translation>Tonart, Tonleitertyp, Modus und Griffmuster über jedes Griffbrett drucken.</translation>
    </message>
    <message>
        <source>Export every pattern of the scale type; OUT needs {pattern}.</source>
        <translation>Jedes Griffmuster des Tonleitertyps exportieren; OUT braucht {pattern}.</translation>
    </message>
    <message>
        <source>Export in every key; OUT needs {key}.</source>
        <translation>In jeder Tonart exportieren; OUT braucht {key}.</translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player: mirrored, the nut on the right (screen, printout, PNG, SVG, PDF).</source>
        <translation>Griffbrett für Linkshänder zeichnen: gespiegelt, Sattel rechts (Bildschirm, Ausdruck, PNG, SVG, PDF).</translation>
    </message>
    <message>
        <source>A click with every note (playing and MIDI export; channel 10).</source>
        <translation>Ein Klick mit jeder Note (Wiedergabe und MIDI-Export; Kanal 10).</translation>
    </message>
    <message>
        <source>Speed trainer on: the tempo rises by BPM (1 to 100) after every --passes-per-step passes, up to --tempo-max; a MIDI export writes a tempo event at the start of each faster pass.</source>
        <translation>Tempotrainer an: Das Tempo steigt nach je --passes-per-step Durchgängen um BPM (1 bis 100), bis --tempo-max; ein MIDI-Export schreibt zu Beginn jedes schnelleren Durchgangs ein Tempo-Ereignis.</translation>
    </message>
    <message>
        <source>Speed trainer on: the highest tempo, 40 to 600 (default 200).</source>
        <translation>Tempotrainer an: das höchste Tempo, 40 bis 600 (Standard 200).</translation>
    </message>
    <message>
        <source>Speed trainer on: passes at each tempo, 1 to 99 (default 2).</source>
        <translation>Tempotrainer an: Durchgänge je Tempo, 1 bis 99 (Standard 2).</translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning: a preset (%1) or 4 to 8 notes with their octaves from the lowest string up, in one argument, e.g. &quot;D2 A2 D3 G3 A3 D4&quot;.</source>
        <translation>Die Stimmung der Gitarre: eine Vorlage (%1) oder 4 bis 8 Töne mit Oktave von der tiefsten Saite aufwärts, in einem Argument, z. B. &quot;D2 A2 D3 G3 A3 D4&quot;.</translation>
    </message>
    <message>
        <source>A capo on fret N, 1 to 12; 0 for none.</source>
        <translation>Ein Kapodaster auf Bund N, 1 bis 12; 0 für keinen.</translation>
    </message>
    <message>
        <source>MIDI export: N whole passes up and back down, 1 to 999 (default one pass; with the speed trainer, until its highest tempo has had its passes).</source>
        <translation>MIDI-Export: N ganze Durchgänge hinauf und wieder hinab, 1 bis 999 (Standard ein Durchgang; mit dem Tempotrainer, bis sein höchstes Tempo seine Durchgänge hatte).</translation>
    </message>
    <message>
        <source>Write the practice log ($XDG_DATA_HOME/Modora/practice.sqlite) as CSV to OUT and end.</source>
        <translation>Das Übungsprotokoll ($XDG_DATA_HOME/Modora/practice.sqlite) als CSV nach OUT schreiben und beenden.</translation>
    </message>
    <message>
        <source>Mark the tones of a chord of the key inside the pattern, by its degree above the shown mode&apos;s key note: I to VII, 7 for the seventh chord, e.g. ii7, V, vii (labels R, 3, 5, 7; JSON &quot;chordTone&quot;).</source>
        <translation>Die Töne eines Akkords der Tonart im Griffmuster markieren, nach seiner Stufe über dem Grundton des gezeigten Modus: I bis VII, 7 für den Septakkord, z. B. ii7, V, vii (Beschriftung R, 3, 5, 7; JSON &quot;chordTone&quot;).</translation>
    </message>
    <message>
        <source>With --chord: show and play the chord&apos;s tones only, rising then falling.</source>
        <translation>Mit --chord: nur die Akkordtöne zeigen und spielen, auf- und dann absteigend.</translation>
    </message>
    <message>
        <source>A drone under the notes on MIDI channel 3 (playing and MIDI export): key, the shown mode&apos;s key note; fifth, the key note and its fifth; off.</source>
        <translation>Ein Bordun unter den Tönen auf MIDI-Kanal 3 (Wiedergabe und MIDI-Export): key, der Grundton des gezeigten Modus; fifth, der Grundton und seine Quinte; off.</translation>
    </message>
    <message>
        <source>Judge TAKE.wav, a recording of the selection&apos;s play list played at --tempo (step 1 is the first note heard), print one summary line and end. With --passes N the list is played N times.</source>
        <translation>TAKE.wav bewerten, eine Aufnahme der Abspielliste der Auswahl, gespielt in --tempo (Schritt 1 ist der erste gehörte Ton), eine Zusammenfassungszeile ausgeben und beenden. Mit --passes N wird die Liste N-mal gespielt.</translation>
    </message>
    <message>
        <source>--check-performance: a note within MS of its time is on time (default 80 ms or 30 % of a step, whichever is smaller).</source>
        <translation>--check-performance: Ein Ton innerhalb von MS um seinen Zeitpunkt ist pünktlich (Standard 80 ms oder 30 % eines Schritts, je nachdem, was kleiner ist).</translation>
    </message>
    <message>
        <source>Start Check My Playing as soon as the window is up, as if Play &gt; Check My Playing had been chosen.</source>
        <translation>Mein Spiel prüfen starten, sobald das Fenster offen ist, als wäre Wiedergabe &gt; Mein Spiel prüfen gewählt worden.</translation>
    </message>
    <message>
        <source>Clicks before the first note: 0 to 8 (playing and MIDI export; General MIDI channel 10).</source>
        <translation>Klicks vor dem ersten Ton: 0 bis 8 (Abspielen und MIDI-Export; General-MIDI-Kanal 10).</translation>
    </message>
    <message>
        <source>Write OUT (%1) and end. May be given more than once; OUT may hold {key}, {scale}, {mode} and {pattern}.</source>
        <translation>OUT schreiben (%1) und beenden. Kann mehrfach angegeben werden; OUT darf {key}, {scale}, {mode} und {pattern} enthalten.</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the practice log</source>
        <translation>Schreiben von %1 verweigert: Das ist das Übungsprotokoll</translation>
    </message>
    <message>
        <source>Cannot read the practice log %1: it is in use by another program</source>
        <translation>Das Übungsprotokoll %1 kann nicht gelesen werden: Ein anderes Programm verwendet es</translation>
    </message>
    <message>
        <source>Cannot read the practice log %1 (%2)</source>
        <translation>Das Übungsprotokoll %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>does nothing without --check-performance: %1</source>
        <translation>wirkt nicht ohne --check-performance: %1</translation>
    </message>
    <message>
        <source>does nothing with --check-performance: %1</source>
        <translation>wirkt nicht mit --check-performance: %1</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the take being checked</source>
        <translation>%1 wird nicht geschrieben: Es ist die Aufnahme, die geprüft wird</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Write what --check-performance, --check-chord or --tune-file found to OUT.json.</source>
        <translation>Das Ergebnis von --check-performance, --check-chord oder --tune-file nach OUT.json schreiben.</translation>
    </message>
    <message>
        <source>Read every note of WAV with the tuner against the strings of --tuning (and --capo), print one line per note heard and end.</source>
        <translation>Jeden Ton von WAV mit dem Stimmgerät an den Saiten von --tuning (und --capo) messen, eine Zeile je gehörtem Ton ausgeben und beenden.</translation>
    </message>
    <message>
        <source>--tune-file: the reference pitch A4, 415 to 466 Hz (default 440).</source>
        <translation>--tune-file: der Kammerton A4, 415 bis 466 Hz (Standard 440).</translation>
    </message>
    <message>
        <source>Judge the first strum of WAV against the voicing of --chord inside the selection&apos;s position, string by string, print one line and end.</source>
        <translation>Den ersten Anschlag von WAV Saite für Saite an der Lage von --chord in der Position der Auswahl bewerten, eine Zeile ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Place every pattern at the lowest octave where it fits the neck; --pattern &quot;Open Position&quot; then shows the open position.</source>
        <translation>Jedes Griffmuster in die tiefste Oktave legen, in die es auf das Griffbrett passt; --pattern &quot;Open Position&quot; zeigt dann die offene Lage.</translation>
    </message>
    <message>
        <source>--check-performance: the take holds the program&apos;s own guitar playing the play list on the grid (as a check heard through the speakers does); its notes are not taken for the player&apos;s. With --check-performance, --count-in N says the take begins with N clicks a step apart (step 1 follows them) and --click that a click sounds on every step.</source>
        <translation>--check-performance: Die Aufnahme enthält die eigene Gitarre des Programms, die die Spielliste im Raster spielt (wie bei einer Prüfung über die Lautsprecher); ihre Töne gelten nicht als die des Spielers. Mit --check-performance sagt --count-in N, dass die Aufnahme mit N Klicks im Abstand eines Schritts beginnt (Schritt 1 folgt ihnen), und --click, dass auf jedem Schritt ein Klick erklingt.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF Printout (*.pdf)</source>
        <translation>PDF-Ausdruck (*.pdf)</translation>
    </message>
    <message>
        <source>Standard MIDI File (*.mid)</source>
        <translation>Standard-MIDI-Datei (*.mid)</translation>
    </message>
    <message>
        <source>Pattern as JSON (*.json)</source>
        <translation>Griffmuster als JSON (*.json)</translation>
    </message>
    <message>
        <source>Copy of the Settings File (*.kvr)</source>
        <translation>Kopie der Einstellungsdatei (*.kvr)</translation>
    </message>
    <message>
        <source>MusicXML with Tablature (*.musicxml)</source>
        <translation>MusicXML mit Tabulatur (*.musicxml)</translation>
    </message>
    <message>
        <source>ASCII tab (*.txt)</source>
        <translation>ASCII-Tabulatur (*.txt)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Modora Help</source>
        <translation>Modora-Hilfe</translation>
    </message>
</context>
<context>
    <name>LateModule</name>
    <message>
        <source>it is not a module of the kind %1</source>
        <translation>es ist kein Modul der Art %1</translation>
    </message>
</context>
<context>
    <name>ListenModule</name>
    <message>
        <source>Cannot use the listening module %1 (%2).</source>
        <translation>Das Hörmodul %1 kann nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <source>The listening module is not installed (no %1).</source>
        <translation>Das Hörmodul ist nicht installiert (%1 fehlt).</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>C   - no sharps or flats</source>
        <translation>C   - keine Vorzeichen</translation>
    </message>
    <message>
        <source>G   - 1 sharp</source>
        <translation>G   - 1 Kreuz</translation>
    </message>
    <message>
        <source>D   - 2 sharps</source>
        <translation>D   - 2 Kreuze</translation>
    </message>
    <message>
        <source>A   - 3 sharps</source>
        <translation>A   - 3 Kreuze</translation>
    </message>
    <message>
        <source>E   - 4 sharps</source>
        <translation>E   - 4 Kreuze</translation>
    </message>
    <message>
        <source>B   - 5 sharps</source>
        <translation>B   - 5 Kreuze</translation>
    </message>
    <message>
        <source>F# - 6 sharps</source>
        <translation>F# - 6 Kreuze</translation>
    </message>
    <message>
        <source>C# - 7 sharps</source>
        <translation>C# - 7 Kreuze</translation>
    </message>
    <message>
        <source>F   - 1 flat</source>
        <translation>F   - 1 b</translation>
    </message>
    <message>
        <source>Bb - 2 flats</source>
        <translation>Bb - 2 b</translation>
    </message>
    <message>
        <source>Eb - 3 flats</source>
        <translation>Eb - 3 b</translation>
    </message>
    <message>
        <source>Ab - 4 flats</source>
        <translation>Ab - 4 b</translation>
    </message>
    <message>
        <source>Db - 5 flats</source>
        <translation>Db - 5 b</translation>
    </message>
    <message>
        <source>Gb - 6 flats</source>
        <translation>Gb - 6 b</translation>
    </message>
    <message>
        <source>Cb - 7 flats</source>
        <translation>Cb - 7 b</translation>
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
        <translation>3 pro Saite 1</translation>
    </message>
    <message>
        <source>3 per string 2</source>
        <translation>3 pro Saite 2</translation>
    </message>
    <message>
        <source>3 per string 3</source>
        <translation>3 pro Saite 3</translation>
    </message>
    <message>
        <source>3 per string 4</source>
        <translation>3 pro Saite 4</translation>
    </message>
    <message>
        <source>3 per string 5</source>
        <translation>3 pro Saite 5</translation>
    </message>
    <message>
        <source>3 per string 6</source>
        <translation>3 pro Saite 6</translation>
    </message>
    <message>
        <source>3 per string 7</source>
        <translation>3 pro Saite 7</translation>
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
        <translation>Dur</translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation>Natürliches Moll</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Harmonisches Moll</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Melodisches Moll</translation>
    </message>
    <message>
        <source>Pentatonic</source>
        <translation>Pentatonik</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Moll-Pentatonik</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Major (Ionian)</source>
        <translation>Dur (Ionisch)</translation>
    </message>
    <message>
        <source>Dorian</source>
        <translation>Dorisch</translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation>Phrygisch</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydisch</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydisch</translation>
    </message>
    <message>
        <source>Minor (Aeolian)</source>
        <translation>Moll (Äolisch)</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Lokrisch</translation>
    </message>
    <message>
        <source>Acoustic (nylon)</source>
        <translation>Akustik (Nylon)</translation>
    </message>
    <message>
        <source>Acoustic (steel)</source>
        <translation>Akustik (Stahl)</translation>
    </message>
    <message>
        <source>Electric  (jazz)</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric  (clean)</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric  (muted)</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven </source>
        <translation>Übersteuert</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Verzerrt</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Flageolett</translation>
    </message>
    <message>
        <source>Open Position</source>
        <translation>Offene Lage</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>No MIDI input: the ALSA sequencer cannot be opened.</source>
        <translation>Kein MIDI-Eingang: Der ALSA-Sequencer kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>NeckSpeech</name>
    <message>
        <source>%1, frets %2 to %3</source>
        <translation>%1, Bünde %2 bis %3</translation>
    </message>
    <message>
        <source>fret %1 %2 key note</source>
        <translation>Bund %1 %2 Grundton</translation>
    </message>
    <message>
        <source>fret %1 %2</source>
        <translation>Bund %1 %2</translation>
    </message>
    <message>
        <source>string %1: no notes</source>
        <translation>Saite %1: keine Töne</translation>
    </message>
    <message>
        <source>string %1: %2</source>
        <translation>Saite %1: %2</translation>
    </message>
    <message>
        <source>key note</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>in the scale</source>
        <translation>in der Tonleiter</translation>
    </message>
    <message>
        <source>not in the scale</source>
        <translation>nicht in der Tonleiter</translation>
    </message>
    <message>
        <source>string %1, fret %2: %3, %4, interval %5</source>
        <translation>Saite %1, Bund %2: %3, %4, Intervall %5</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source>playing string %1, fret %2: %3</source>
        <translation>klingt: Saite %1, Bund %2: %3</translation>
    </message>
</context>
<context>
    <name>PassReport</name>
    <message>
        <source>%1 notes: %2 right, %3 wrong, %4 late, %5 early, %6 missed</source>
        <translation>%1 Töne: %2 richtig, %3 falsch, %4 zu spät, %5 zu früh, %6 fehlend</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>it was written by a newer Modora</source>
        <translation>es wurde von einem neueren Modora geschrieben</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is missing</source>
        <translation>der SQLite-Treiber von Qt fehlt</translation>
    </message>
    <message>
        <source>The practice log %1 could not be read (%2). It has been set aside as %3, and a new practice log has been started.</source>
        <translation>Das Übungsprotokoll %1 konnte nicht gelesen werden (%2). Es wurde als %3 beiseitegelegt, und ein neues Übungsprotokoll wurde begonnen.</translation>
    </message>
    <message>
        <source>The practice log %1 cannot be opened (%2). Practice is not logged until Modora starts again.</source>
        <translation>Das Übungsprotokoll %1 kann nicht geöffnet werden (%2). Bis zum nächsten Start von Modora wird nicht protokolliert.</translation>
    </message>
    <message>
        <source>The practice log is in use by another program; this practice is kept and written when it is free</source>
        <translation>Ein anderes Programm verwendet das Übungsprotokoll; diese Übung wird aufbewahrt und eingetragen, sobald es frei ist</translation>
    </message>
    <message>
        <source>The practice log %1 cannot be written (%2); this practice is kept and written when it can be.</source>
        <translation>In das Übungsprotokoll %1 kann nicht geschrieben werden (%2); diese Übung wird aufbewahrt und eingetragen, sobald es geht.</translation>
    </message>
    <message>
        <source>%1 is not a practice log (%2). Modora leaves it as it is, and practice is not logged until Modora starts again.</source>
        <translation>%1 ist kein Übungsprotokoll (%2). Modora lässt die Datei unverändert; Übungen werden bis zum nächsten Start von Modora nicht protokolliert.</translation>
    </message>
    <message>
        <source>it is another program&apos;s database</source>
        <translation>es ist die Datenbank eines anderen Programms</translation>
    </message>
    <message>
        <source>it is another program&apos;s database, with the tables %1</source>
        <translation>es ist die Datenbank eines anderen Programms, mit den Tabellen %1</translation>
    </message>
    <message>
        <source>its tables are not those of its version %1</source>
        <translation>ihre Tabellen sind nicht die ihrer Version %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 arpeggio</source>
        <translation>%1-Arpeggio</translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>Cannot use the progress module %1 (%2).</source>
        <translation>Das Fortschrittsmodul %1 kann nicht verwendet werden (%2).</translation>
    </message>
    <message>
        <source>The progress module is not installed (no %1).</source>
        <translation>Das Fortschrittsmodul ist nicht installiert (%1 fehlt).</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>not a WAV file but a folder or a device</source>
        <translation>keine WAV-Datei, sondern ein Ordner oder ein Gerät</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>keine WAV-Datei</translation>
    </message>
    <message>
        <source>not a WAV file of PCM or float samples</source>
        <translation>keine WAV-Datei mit PCM- oder Gleitkomma-Samples</translation>
    </message>
    <message>
        <source>%1 channels: a recording has 1 to %2</source>
        <translation>%1 Kanäle: Eine Aufnahme hat 1 bis %2</translation>
    </message>
    <message>
        <source>the sample rate of %1 Hz is not one a recording has (%2 to %3 Hz)</source>
        <translation>die Abtastrate von %1 Hz hat keine Aufnahme (%2 bis %3 Hz)</translation>
    </message>
    <message>
        <source>not a WAV file: no sound data</source>
        <translation>keine WAV-Datei: keine Klangdaten</translation>
    </message>
</context>
</TS>
