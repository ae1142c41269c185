<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Modora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modora Version 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales and patterns for the guitar neck.
Free to use for teaching and practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgConfig</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fret Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of frets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fret markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Note Display Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key note shape:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non Key Note Display Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non key note shape:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show note names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fingerings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilite Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilite Text </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSpeedTrainer</name>
    <message>
        <source>&amp;Raise the tempo while playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, playing gets faster by itself: after every given number of passes through the notes to play (up and back down) the tempo rises by the step, up to the highest tempo. The slider and the BPM box follow. Stop ends the training and brings back the tempo it started from; a tempo you set while playing is where it goes on from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many beats per minute the tempo rises at each step, 1 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many whole passes through the notes to play (up and back down) are played at each tempo before it rises.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tempo rises no further than this, 40 to 600 beats per minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo &amp;step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Passes per step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highest tempo:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgTuning</name>
    <message>
        <source>Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(as written below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tuning to start from: Standard, drop and open tunings, half and whole step down, 7- and 8-string guitars, 4- and 5-string basses, baritone. Its notes fill the lines below, where any string can be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many strings the instrument has, 4 to 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Strings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open note of this string with its octave, such as E2, F#1 or Eb4. The lines go from the lowest string (the thickest) up to the highest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String %1 up:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKivra01App</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capo on fret (0 for none):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files could not be opened:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The first:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKivra01Doc</name>
    <message>
        <source>%1
The file gives %2 as %3, which Modora cannot use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a settings file but a folder or a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open this file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read this file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Cannot save this file: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKivra01View</name>
    <message>
        <source>Scale Display Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View non active scale notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Notes Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Notes On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key: one of the fifteen major key signatures. Every note on the neck is spelled as this key spells it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fingering pattern to show: five CAGED, the 3 per string and two Horizontal patterns. It is placed where it sounds the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale type. The mode list works with Major only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mode of the major scale: which note of the scale is drawn as the key note. The notes themselves stay the same. Scale Info shows a mode other than Ionian from its own key note too, and View &gt; Interval Labels counts the intervals from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the notes from From to To up and back down, over and over, highlighting each note as it sounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops playing and silences every note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tempo, from 40 (Slow) to 600 (Fast) beats per minute. It takes effect when you let go of the slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tempo in beats per minute, 40 to 600: type a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first note of the pattern to play, counted from the lowest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last note of the pattern to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guitar sound to play with; it applies from the next note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guitar neck: key notes in the key-note shape and colours, the other notes of the pattern in the non-key shape and colours. View &gt; Left-Handed Neck mirrors it, the nut on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Can&apos;t create timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide non active scale notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Printout Active Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Printout Pattern Group B+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Printout Pattern Group Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print mode 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pattern Groups in the Current Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Scale Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guitar Neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Modora...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View details on current scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set display characteristics of the guitar neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active scale set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview the active scale set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print pattern groups placed and named in the key shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, a pattern-group printout shows every pattern in the key on screen, placed where the form places it; a pattern that does not fit the neck there is left out. When not checked, the sheet is in G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above each neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, every printed neck has a line above it naming the key, scale type, mode and pattern, for example &quot;E Major (Ionian), CAGED 3&quot;. No neck moves for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-Handed Neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player, the nut on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-Handed Neck: the neck is drawn mirrored, the nut on the right and the frets, fret markers and notes mirrored with it; the strings keep their order and the text reads as usual. Screen, printouts and picture exports follow. Kept in the program&apos;s preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label every note with its interval from the key note of the shown mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Labels: every marked note shows its interval from the key note of the shown mode (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), spelled as the scale&apos;s own degrees. While on, it takes the place of the Note Display choice of the Configuration dialog on screen, in printouts and exports; the settings file keeps its own choice. Kept in the program&apos;s preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the guitar&apos;s tuning and number of strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning: the instrument the patterns are placed on, a preset (drop D, DADGAD, open tunings, half or whole step down, 7- and 8-string, bass, baritone) or 4 to 8 strings written note by note from the lowest. The neck shows as many strings, their names at the nut; the patterns keep their position, the strings tuned as in standard keep the standard notes, and playing and every export sound the real pitch. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put a capo on a fret, or take it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capo: a capo on fret 1 to 12, or none (0). It is drawn across the neck; every note of a pattern lies at or above it, a note on its fret sounding as the open string, and a pattern that cannot is moved an octave or refused. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Trainer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise the tempo step by step while playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Trainer: sets up a training in which playing gets faster by itself. While it is on, after every given number of passes through the notes to play (up and back down) the tempo rises by the given step, up to the highest tempo; the slider and the BPM box show it rising. Stop ends the training and brings back the tempo it started from. A MIDI export holds the passes up to the highest tempo. Kept in the program&apos;s preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count-In: none, 2 or 4 clicks at the current tempo before the first note after Play, on the General MIDI percussion channel (a side stick). A MIDI export begins with them too. Kept in the program&apos;s preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Clicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Clicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on Every Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound a click with every note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on Every Step: a click (a side stick on the General MIDI percussion channel) sounds with every note played, in time with it; the guitar&apos;s notes are unchanged. A MIDI export holds the clicks too. Kept in the program&apos;s preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View scale notes - 1 or all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScaleInfoDialog</name>
    <message>
        <source>Scale Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;mode&apos;s lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the Major scale type in a mode other than Ionian, shows below the three lines the mode itself from its own key note: its name, its notes up to its octave, its intervals and its steps. Off, the window shows the three lines of the scale alone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelection</name>
    <message>
        <source>Not enough frets to display scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern does not exist for selected scale type. Try selecting a pattern common to all scales such as CAGED 1 and then change scale type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Modora: scales and fingering patterns on the guitar neck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A settings file (.kvr) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start in your data folder, $XDG_DATA_HOME/Modora (~/.local/share/Modora), made with a default.kvr of default settings if missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General MIDI SoundFont to play with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FluidSynth audio driver: alsa, pulseaudio, jack, file ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the file driver: write what is played to this WAV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playing as soon as the window is up, as if Play had been pressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write OUT (.png .svg .pdf .mid .json .kvr .musicxml) and end. May be given more than once; OUT may hold {key}, {scale}, {mode} and {pattern}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the scale&apos;s notes, intervals and steps and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key: C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale type: Major, &quot;Natural Minor&quot;, &quot;Harmonic Minor&quot;, &quot;Melodic Minor&quot;, Pentatonic, &quot;Minor Pentatonic&quot;, Blues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode of the major scale, e.g. Dorian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern: &quot;CAGED 1&quot;..&quot;CAGED 5&quot;, &quot;3 per string 1&quot;..&quot;3 per string 7&quot;, &quot;Horizontal 1&quot;, &quot;Horizontal 2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of frets, 12 to 24.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note labels: names, fingers, none or intervals (each note&apos;s interval from the key note of the shown mode: 1, b3, #4 ...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all notes of the scale too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First note to play (from 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last note to play (from 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo, 40 to 600 beats per minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound: 1 to 8, or its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout: screen, group-bw or group-color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page size of a PDF: A4 or Letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size factor of a PNG or SVG picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key of a pattern-group printout: G (the default) or current, the key chosen (--key).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above every neck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export every pattern of the scale type; OUT needs {pattern}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in every key; OUT needs {key}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player: mirrored, the nut on the right (screen, printout, PNG, SVG, PDF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicks before the first note: 0, 2 or 4 (playing and MIDI export; General MIDI channel 10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click with every note (playing and MIDI export; channel 10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed trainer on: the tempo rises by BPM (1 to 100) after every --passes-per-step passes, up to --tempo-max; a MIDI export writes a tempo event at the start of each faster pass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed trainer on: the highest tempo, 40 to 600 (default 200).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed trainer on: passes at each tempo, 1 to 99 (default 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning: a preset (%1) or 4 to 8 notes with their octaves from the lowest string up, in one argument, e.g. &quot;D2 A2 D3 G3 A3 D4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A capo on fret N, 1 to 12; 0 for none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI export: N whole passes up and back down, 1 to 999 (default one pass; with the speed trainer, until its highest tempo has had its passes).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Modora Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
