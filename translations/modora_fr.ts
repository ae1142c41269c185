<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AudioCapture</name>
    <message>
        <source>No capture device (microphone or line in) found.</source>
        <translation>Aucun périphérique d&apos;enregistrement (micro ou entrée ligne) trouvé.</translation>
    </message>
    <message>
        <source>The capture device %1 cannot be opened.</source>
        <translation>Le périphérique d&apos;enregistrement %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The chosen capture device (%1) is not there; listening to the default device.</source>
        <translation>Le périphérique d&apos;enregistrement choisi (%1) n&apos;est pas là ; écoute du périphérique par défaut.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Modora</source>
        <translation>À propos de Modora</translation>
    </message>
    <message>
        <source>Modora Version 2.0</source>
        <translation>Modora version 2.0</translation>
    </message>
    <message>
        <source>Scales and patterns for the guitar neck.
Free to use for teaching and practice.</source>
        <translation>Gammes et doigtés pour le manche de la guitare.
Libre d&apos;utilisation pour l&apos;enseignement et la pratique.</translation>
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
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>Pass with &amp;60 % of the strings</source>
        <translation>Réussi avec &amp;60 % des cordes</translation>
    </message>
    <message>
        <source>Check My Chord</source>
        <translation>Vérifier mon accord</translation>
    </message>
    <message>
        <source>Check My Chord: press Listen and strum the chord shown, one note a string as Play the Chord sounds it. Modora says for each string whether it rang right, is missing, or is wrong (and which note it heard there), and whether the chord passed: with all its strings, or with at least 60 % of them when the box is checked (kept in the preferences).</source>
        <translation>Vérifier mon accord : appuyez sur Écouter et grattez l&apos;accord affiché, une note par corde, comme « Jouer l&apos;accord » le fait entendre. Modora dit pour chaque corde si elle a sonné juste, si elle manque ou si elle est fausse (et quelle note il y a entendue), et si l&apos;accord est réussi : avec toutes ses cordes, ou avec au moins 60 % d&apos;entre elles si la case est cochée (gardé dans les préférences).</translation>
    </message>
    <message>
        <source>Strings of the chord</source>
        <translation>Cordes de l&apos;accord</translation>
    </message>
    <message>
        <source>Listen for the chord</source>
        <translation>Écouter l&apos;accord</translation>
    </message>
    <message>
        <source>Pass with 60 % of the strings: the chord passes when at least 60 % of its strings ring right; unchecked, every string must.</source>
        <translation>Réussi avec 60 % des cordes : l&apos;accord est réussi quand au moins 60 % de ses cordes sonnent juste ; case décochée, toutes les cordes doivent sonner juste.</translation>
    </message>
    <message>
        <source>Chord verdict</source>
        <translation>Verdict de l&apos;accord</translation>
    </message>
    <message>
        <source>Choose a chord in View &gt; Chords of the Key first.</source>
        <translation>Choisissez d&apos;abord un accord dans Affichage &gt; Accords de la tonalité.</translation>
    </message>
    <message>
        <source>Strum %1:</source>
        <translation>Grattez %1 :</translation>
    </message>
    <message>
        <source>String %1, fret %2: %3</source>
        <translation>Corde %1, case %2 : %3</translation>
    </message>
    <message>
        <source>Listening: strum the chord</source>
        <translation>À l&apos;écoute : grattez l&apos;accord</translation>
    </message>
    <message>
        <source>rang right</source>
        <translation>a sonné juste</translation>
    </message>
    <message>
        <source>wrong, heard %1</source>
        <translation>fausse, entendu %1</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manque</translation>
    </message>
    <message>
        <source>String %1, fret %2: %3 %4</source>
        <translation>Corde %1, case %2 : %3 %4</translation>
    </message>
    <message>
        <source>Passed: %1 of %2 strings rang right</source>
        <translation>Réussi : %1 cordes sur %2 ont sonné juste</translation>
    </message>
    <message>
        <source>Not yet: %1 of %2 strings rang right</source>
        <translation>Pas encore : %1 cordes sur %2 ont sonné juste</translation>
    </message>
    <message>
        <source>Chord verdict: %1</source>
        <translation>Verdict de l&apos;accord : %1</translation>
    </message>
</context>
<context>
    <name>CDlgChords</name>
    <message>
        <source>Chords of the Key</source>
        <translation>Accords de la tonalité</translation>
    </message>
    <message>
        <source>&amp;Mark the tones of this chord inside the pattern:</source>
        <translation>&amp;Marquer les notes de cet accord dans le doigté :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Chords of the Key: the triads and seventh chords built in thirds on every degree of the shown scale, counted from the shown mode&apos;s key note and spelled as the key spells them (pentatonic and blues show those of their major or natural minor). The chord chosen has its tones marked among the pattern&apos;s notes: the root a square labelled R, the third, fifth and seventh circles labelled 3, 5 and 7 with their flats or sharps; the other notes of the pattern are passing notes, drawn as small bars. Kept until the program ends, never in the settings file.</source>
        <translation>Accords de la tonalité : les triades et accords de septième construits par tierces sur chaque degré de la gamme affichée, comptés depuis la tonique du mode affiché et écrits comme la tonalité les écrit (la pentatonique et le blues montrent ceux de leur gamme majeure ou mineure naturelle). L&apos;accord choisi a ses notes marquées parmi celles du doigté : la fondamentale par un carré marqué R, la tierce, la quinte et la septième par des cercles marqués 3, 5 et 7 avec leurs bémols ou dièses ; les autres notes du doigté sont des notes de passage, dessinées comme de petits traits. Conservé jusqu&apos;à la fin du programme, jamais dans le fichier de réglages.</translation>
    </message>
</context>
<context>
    <name>CDlgConfig</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Guitar Info</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Fret Color</source>
        <translation>Couleur des frettes</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>String Color</source>
        <translation>Couleur des cordes</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Number of frets:</source>
        <translation>Nombre de cases :</translation>
    </message>
    <message>
        <source>Show fret markers</source>
        <translation>Afficher les repères de cases</translation>
    </message>
    <message>
        <source>Key Note Display Info</source>
        <translation>Affichage des toniques</translation>
    </message>
    <message>
        <source>Key note shape:</source>
        <translation>Forme de la tonique :</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Non Key Note Display Info</source>
        <translation>Affichage des autres notes</translation>
    </message>
    <message>
        <source>Non key note shape:</source>
        <translation>Forme des autres notes :</translation>
    </message>
    <message>
        <source>Note Display</source>
        <translation>Affichage des notes</translation>
    </message>
    <message>
        <source>Show note names</source>
        <translation>Afficher le nom des notes</translation>
    </message>
    <message>
        <source>Show fingerings</source>
        <translation>Afficher les doigtés</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Hilite Back</source>
        <translation>Fond surligné</translation>
    </message>
    <message>
        <source>Hilite Text </source>
        <translation>Texte surligné </translation>
    </message>
    <message>
        <source>Number of frets</source>
        <translation>Nombre de cases</translation>
    </message>
</context>
<context>
    <name>CDlgPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>CDlgSpeedTrainer</name>
    <message>
        <source>&amp;Raise the tempo while playing</source>
        <translation>&amp;Augmenter le tempo pendant la lecture</translation>
    </message>
    <message>
        <source>Speed Trainer</source>
        <translation>Entraîneur de tempo</translation>
    </message>
    <message>
        <source>When checked, playing gets faster by itself: after every given number of passes through the notes to play (up and back down) the tempo rises by the step, up to the highest tempo. The slider and the BPM box follow. Stop ends the training and brings back the tempo it started from; a tempo you set while playing is where it goes on from.</source>
        <translation>Coché, la lecture accélère d&apos;elle-même : après chaque nombre donné de passages sur les notes à jouer (en montant puis en redescendant), le tempo augmente du palier, jusqu&apos;au tempo maximal. Le curseur et la case BPM suivent. Arrêter termine l&apos;entraînement et rétablit le tempo de départ ; un tempo réglé pendant la lecture devient le point de reprise.</translation>
    </message>
    <message>
        <source>How many beats per minute the tempo rises at each step, 1 to 100.</source>
        <translation>De combien de battements par minute le tempo augmente à chaque palier, de 1 à 100.</translation>
    </message>
    <message>
        <source>How many whole passes through the notes to play (up and back down) are played at each tempo before it rises.</source>
        <translation>Combien de passages complets sur les notes à jouer (en montant puis en redescendant) sont joués à chaque tempo avant qu&apos;il augmente.</translation>
    </message>
    <message>
        <source>The tempo rises no further than this, 40 to 600 beats per minute.</source>
        <translation>Le tempo n&apos;augmente pas au-delà, de 40 à 600 battements par minute.</translation>
    </message>
    <message>
        <source>Tempo &amp;step:</source>
        <translation>&amp;Palier de tempo :</translation>
    </message>
    <message>
        <source>&amp;Passes per step:</source>
        <translation>&amp;Passages par palier :</translation>
    </message>
    <message>
        <source>&amp;Highest tempo:</source>
        <translation>Tempo &amp;maximal :</translation>
    </message>
</context>
<context>
    <name>CDlgTuning</name>
    <message>
        <source>Tuning</source>
        <translation>Accordage</translation>
    </message>
    <message>
        <source>(as written below)</source>
        <translation>(comme écrit ci-dessous)</translation>
    </message>
    <message>
        <source>A tuning to start from: Standard, drop and open tunings, half and whole step down, 7- and 8-string guitars, 4- and 5-string basses, baritone. Its notes fill the lines below, where any string can be changed.</source>
        <translation>Un accordage de départ : standard, drop et accordages ouverts, un demi-ton ou un ton plus bas, guitares à 7 et 8 cordes, basses à 4 et 5 cordes, baryton. Ses notes remplissent les lignes ci-dessous, où chaque corde peut être modifiée.</translation>
    </message>
    <message>
        <source>How many strings the instrument has, 4 to 8.</source>
        <translation>Le nombre de cordes de l&apos;instrument, de 4 à 8.</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage :</translation>
    </message>
    <message>
        <source>&amp;Strings:</source>
        <translation>&amp;Cordes :</translation>
    </message>
    <message>
        <source>The open note of this string with its octave, such as E2, F#1 or Eb4. The lines go from the lowest string (the thickest) up to the highest.</source>
        <translation>La note à vide de cette corde avec son octave, comme E2, F#1 ou Eb4. Les lignes vont de la corde la plus grave (la plus épaisse) à la plus aiguë.</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>La plus grave :</translation>
    </message>
    <message>
        <source>String %1 up:</source>
        <translation>Corde %1 en montant :</translation>
    </message>
    <message>
        <source>%1 goes above G9, the highest MIDI note (127): its highest string, %2, reaches MIDI note %3 at fret %4. On %4 frets the highest string can be at most %5.</source>
        <translation>%1 dépasse G9, la note MIDI la plus haute (127) : sa corde la plus aiguë, %2, atteint la note MIDI %3 à la case %4. Avec %4 cases, la corde la plus aiguë peut être au plus %5.</translation>
    </message>
    <message>
        <source>%1 goes below C-1, the lowest MIDI note (0).</source>
        <translation>%1 descend sous C-1, la note MIDI la plus basse (0).</translation>
    </message>
</context>
<context>
    <name>CInputPage</name>
    <message>
        <source>Capture device</source>
        <translation>Périphérique d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Default device</source>
        <translation>Périphérique par défaut</translation>
    </message>
    <message>
        <source>Input level</source>
        <translation>Niveau d&apos;entrée</translation>
    </message>
    <message>
        <source>Input level: how loud the chosen device hears you while this page is open; play a note and the bar should rise well above the quiet level, without reaching the end.</source>
        <translation>Niveau d&apos;entrée : le volume auquel le périphérique choisi vous entend tant que cette page est ouverte ; jouez une note, la barre doit monter bien au-dessus du niveau de silence sans atteindre le bout.</translation>
    </message>
    <message>
        <source>MIDI input port</source>
        <translation>Port d&apos;entrée MIDI</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Raise the tempo only after a clean pass</source>
        <translation>N&apos;augmenter le tempo qu&apos;après un passage sans faute</translation>
    </message>
    <message>
        <source>With the speed trainer on, a check raises the tempo by the trainer&apos;s step only after a pass with every note right.</source>
        <translation>Avec l&apos;entraîneur de tempo actif, une vérification n&apos;augmente le tempo du palier de l&apos;entraîneur qu&apos;après un passage où chaque note est juste.</translation>
    </message>
    <message>
        <source>Lower it by a step after a pass with mistakes</source>
        <translation>Le baisser d&apos;un palier après un passage avec des fautes</translation>
    </message>
    <message>
        <source>With the speed trainer on, a check lowers the tempo by the trainer&apos;s step after a pass with a note wrong, late, early or missed.</source>
        <translation>Avec l&apos;entraîneur de tempo actif, une vérification baisse le tempo du palier de l&apos;entraîneur après un passage avec une note fausse, en retard, en avance ou manquée.</translation>
    </message>
    <message>
        <source>&amp;Capture device:</source>
        <translation>Périphérique d&apos;&amp;enregistrement :</translation>
    </message>
    <message>
        <source>Input level:</source>
        <translation>Niveau d&apos;entrée :</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>Entrée &amp;MIDI :</translation>
    </message>
    <message>
        <source>Capture device: the microphone or guitar audio interface Check My Playing listens to; the desktop&apos;s default one unless another is chosen. If the chosen one is not there when listening starts, the default one is used, and a line says so.</source>
        <translation>Périphérique d&apos;enregistrement : le micro ou l&apos;interface audio pour guitare qu&apos;écoute « Vérifier mon jeu » ; celui du bureau par défaut, sauf si un autre est choisi. Si celui choisi n&apos;est pas là quand l&apos;écoute commence, celui par défaut est utilisé, et une ligne le dit.</translation>
    </message>
    <message>
        <source>MIDI input port: a MIDI guitar or keyboard on the ALSA sequencer; its notes need no detection. With a port chosen, Check My Playing and the quiz&apos;s Play this note listen to it alone, on any channel, and the capture device stays closed; the port is opened only while they listen. None: listen to the capture device.</source>
        <translation>Port d&apos;entrée MIDI : une guitare ou un clavier MIDI sur le séquenceur ALSA ; ses notes n&apos;ont pas besoin de détection. Un port choisi, « Vérifier mon jeu » et « Jouer cette note » du quiz n&apos;écoutent que lui, sur tous les canaux, et le périphérique d&apos;enregistrement reste fermé ; le port n&apos;est ouvert que pendant qu&apos;ils écoutent. Aucun : écouter le périphérique d&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>CKivra01App</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Capo</source>
        <translation>Capodastre</translation>
    </message>
    <message>
        <source>Capo on fret (0 for none):</source>
        <translation>Capodastre à la case (0 pour aucun) :</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1 files could not be opened:
%2</source>
        <translation>%1 fichiers n&apos;ont pas pu être ouverts :
%2</translation>
    </message>
    <message>
        <source>
and %1 more.</source>
        <translation>
et %1 de plus.</translation>
    </message>
    <message>
        <source>

The first:
</source>
        <translation>

Le premier :
</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Entrée</translation>
    </message>
    <message>
        <source>Export Practice Log</source>
        <translation>Exporter le journal de pratique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the practice log</source>
        <translation>Refus d&apos;écrire %1 : c&apos;est le journal d&apos;entraînement</translation>
    </message>
    <message>
        <source>Cannot read the practice log (%1)</source>
        <translation>Impossible de lire le journal d&apos;entraînement (%1)</translation>
    </message>
</context>
<context>
    <name>CKivra01Doc</name>
    <message>
        <source>%1
The file gives %2 as %3, which Modora cannot use.</source>
        <translation>%1
Le fichier donne %3 pour %2, ce que Modora ne peut pas utiliser.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Cannot find this file.</source>
        <translation>Ce fichier est introuvable.</translation>
    </message>
    <message>
        <source>This is not a settings file but a folder or a device.</source>
        <translation>Ce n&apos;est pas un fichier de réglages mais un dossier ou un périphérique.</translation>
    </message>
    <message>
        <source>Cannot open this file: %1</source>
        <translation>Impossible d&apos;ouvrir ce fichier : %1</translation>
    </message>
    <message>
        <source>Cannot read this file: %1</source>
        <translation>Impossible de lire ce fichier : %1</translation>
    </message>
    <message>
        <source>%1
Cannot save this file: %2</source>
        <translation>%1
Impossible d&apos;enregistrer ce fichier : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>CKivra01View</name>
    <message>
        <source>Scale Display Info</source>
        <translation>Affichage de la gamme</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Tonalité :</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Doigté :</translation>
    </message>
    <message>
        <source>Scale Type:</source>
        <translation>Gamme :</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>View non active scale notes</source>
        <translation>Afficher les notes inactives de la gamme</translation>
    </message>
    <message>
        <source>Play Control</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>All Notes Off</source>
        <translation>Toutes les notes éteintes</translation>
    </message>
    <message>
        <source>All Notes On</source>
        <translation>Toutes les notes allumées</translation>
    </message>
    <message>
        <source>The key: one of the fifteen major key signatures. Every note on the neck is spelled as this key spells it.</source>
        <translation>La tonalité : l&apos;une des quinze armures majeures. Chaque note du manche est écrite comme cette tonalité l&apos;écrit.</translation>
    </message>
    <message>
        <source>The fingering pattern to show: five CAGED, the 3 per string and two Horizontal patterns. It is placed where it sounds the key.</source>
        <translation>Le doigté à afficher : cinq CAGED, les 3 par corde et deux doigtés horizontaux. Il est placé là où il fait sonner la tonalité.</translation>
    </message>
    <message>
        <source>The scale type. The mode list works with Major only.</source>
        <translation>Le type de gamme. La liste des modes ne vaut que pour Majeur.</translation>
    </message>
    <message>
        <source>The mode of the major scale: which note of the scale is drawn as the key note. The notes themselves stay the same. Scale Info shows a mode other than Ionian from its own key note too, and View &gt; Interval Labels counts the intervals from it.</source>
        <translation>Le mode de la gamme majeure : quelle note de la gamme est dessinée comme tonique. Les notes restent les mêmes. Infos sur la gamme montre aussi un mode autre qu&apos;ionien depuis sa propre tonique, et Affichage &gt; Étiquettes d&apos;intervalles compte les intervalles depuis elle.</translation>
    </message>
    <message>
        <source>Plays the notes from From to To up and back down, over and over, highlighting each note as it sounds.</source>
        <translation>Joue les notes de De à À en montant puis en redescendant, encore et encore, en surlignant chaque note pendant qu&apos;elle sonne.</translation>
    </message>
    <message>
        <source>Stops playing and silences every note.</source>
        <translation>Arrête la lecture et fait taire toutes les notes.</translation>
    </message>
    <message>
        <source>The tempo, from 40 (Slow) to 600 (Fast) beats per minute. It takes effect when you let go of the slider.</source>
        <translation>Le tempo, de 40 (Lent) à 600 (Rapide) battements par minute. Il s&apos;applique quand vous relâchez le curseur.</translation>
    </message>
    <message>
        <source>The tempo in beats per minute, 40 to 600: type a number.</source>
        <translation>Le tempo en battements par minute, de 40 à 600 : saisissez un nombre.</translation>
    </message>
    <message>
        <source>The first note of the pattern to play, counted from the lowest.</source>
        <translation>La première note du doigté à jouer, comptée depuis la plus grave.</translation>
    </message>
    <message>
        <source>The last note of the pattern to play.</source>
        <translation>La dernière note du doigté à jouer.</translation>
    </message>
    <message>
        <source>The guitar sound to play with; it applies from the next note.</source>
        <translation>Le son de guitare utilisé pour jouer ; il s&apos;applique dès la note suivante.</translation>
    </message>
    <message>
        <source>The guitar neck: key notes in the key-note shape and colours, the other notes of the pattern in the non-key shape and colours. View &gt; Left-Handed Neck mirrors it, the nut on the right.</source>
        <translation>Le manche de guitare : les toniques dans la forme et les couleurs des toniques, les autres notes du doigté dans celles des autres notes. Affichage &gt; Manche pour gaucher le met en miroir, le sillet à droite.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create timer</source>
        <translation>Erreur : impossible de créer le minuteur</translation>
    </message>
    <message>
        <source>Hide non active scale notes</source>
        <translation>Masquer les notes inactives de la gamme</translation>
    </message>
    <message>
        <source>The key the scale and the neck&apos;s notes are spelled in</source>
        <translation>La tonalité dans laquelle la gamme et les notes du manche sont écrites</translation>
    </message>
    <message>
        <source>The fingering pattern shown on the neck</source>
        <translation>Le doigté affiché sur le manche</translation>
    </message>
    <message>
        <source>The scale type</source>
        <translation>Le type de gamme</translation>
    </message>
    <message>
        <source>The mode: which note of the scale is the key note</source>
        <translation>Le mode : quelle note de la gamme est la tonique</translation>
    </message>
    <message>
        <source>The first note of the pattern to play</source>
        <translation>La première note du doigté à jouer</translation>
    </message>
    <message>
        <source>The last note of the pattern to play</source>
        <translation>La dernière note du doigté à jouer</translation>
    </message>
    <message>
        <source>The guitar sound to play with</source>
        <translation>Le son de guitare utilisé pour jouer</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The tempo, from slow to fast, 40 to 600 beats per minute</source>
        <translation>Le tempo, de lent à rapide, de 40 à 600 battements par minute</translation>
    </message>
    <message>
        <source>Beats per minute</source>
        <translation>Battements par minute</translation>
    </message>
    <message>
        <source>The tempo in beats per minute, 40 to 600</source>
        <translation>Le tempo en battements par minute, de 40 à 600</translation>
    </message>
    <message>
        <source>Plays the notes from From to To up and back down</source>
        <translation>Joue les notes de De à À en montant puis en redescendant</translation>
    </message>
    <message>
        <source>Stops playing</source>
        <translation>Arrête la lecture</translation>
    </message>
    <message>
        <source>Scale form</source>
        <translation>Formulaire de gamme</translation>
    </message>
    <message>
        <source>Pass %1: %2</source>
        <translation>Passage %1 : %2</translation>
    </message>
    <message>
        <source>Waiting for the sound to be ready…</source>
        <translation>En attente du son…</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <translation>Pas de son : %1</translation>
    </message>
    <message>
        <source>No sound: there is no synthesiser</source>
        <translation>Pas de son : il n&apos;y a pas de synthétiseur</translation>
    </message>
    <message>
        <source>Test Sound played through %1</source>
        <translation>Test du son joué par %1</translation>
    </message>
    <message>
        <source>Test Sound played through %1, device %2</source>
        <translation>Test du son joué par %1, périphérique %2</translation>
    </message>
    <message>
        <source>capo %1</source>
        <translation>capodastre %1</translation>
    </message>
    <message>
        <source>The MIDI input port %1 cannot be listened to; choose another under Configure &gt; Preferences, Input.</source>
        <translation>Impossible d&apos;écouter le port d&apos;entrée MIDI %1 ; choisissez-en un autre sous Configurer &gt; Préférences, Entrée.</translation>
    </message>
    <message>
        <source>The capture device %1 went away, and the check stopped; nothing was judged or logged after it. Connect it again, or choose another under Configure &gt; Preferences, Input.</source>
        <translation>Le périphérique d&apos;enregistrement %1 a disparu, et la vérification s&apos;est arrêtée ; rien n&apos;a été jugé ni consigné après. Rebranchez-le, ou choisissez-en un autre sous Configurer &gt; Préférences, Entrée.</translation>
    </message>
    <message>
        <source>The audio driver %1 did not open; playing through %2</source>
        <translation>Le pilote audio %1 ne s&apos;est pas ouvert ; lecture par %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Set Printout Active Screen</source>
        <translation>Impression : écran actif</translation>
    </message>
    <message>
        <source>Set Printout Pattern Group B+W</source>
        <translation>Impression : groupe de doigtés noir et blanc</translation>
    </message>
    <message>
        <source>Set Printout Pattern Group Color</source>
        <translation>Impression : groupe de doigtés en couleur</translation>
    </message>
    <message>
        <source>Print mode 2</source>
        <translation>Mode d&apos;impression 2</translation>
    </message>
    <message>
        <source>Print mode 3</source>
        <translation>Mode d&apos;impression 3</translation>
    </message>
    <message>
        <source>Print Pattern Groups in the Current Key</source>
        <translation>Imprimer les groupes de doigtés dans la tonalité actuelle</translation>
    </message>
    <message>
        <source>Print Headings</source>
        <translation>Imprimer les titres</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Scale Info</source>
        <translation>&amp;Infos sur la gamme</translation>
    </message>
    <message>
        <source>All Scale Notes</source>
        <translation>Toutes les notes de la gamme</translation>
    </message>
    <message>
        <source>&amp;Guitar Neck</source>
        <translation>&amp;Manche de guitare</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Qu&apos;est-ce que c&apos;est ?</translation>
    </message>
    <message>
        <source>&amp;About Modora...</source>
        <translation>À &amp;propos de Modora...</translation>
    </message>
    <message>
        <source>View details on current scale</source>
        <translation>Afficher les détails de la gamme actuelle</translation>
    </message>
    <message>
        <source>Set display characteristics of the guitar neck</source>
        <translation>Régler l&apos;affichage du manche de guitare</translation>
    </message>
    <message>
        <source>Print the active scale set</source>
        <translation>Imprimer la gamme active</translation>
    </message>
    <message>
        <source>Print preview the active scale set</source>
        <translation>Aperçu de l&apos;impression de la gamme active</translation>
    </message>
    <message>
        <source>Print pattern groups placed and named in the key shown</source>
        <translation>Imprimer les groupes de doigtés placés et nommés dans la tonalité affichée</translation>
    </message>
    <message>
        <source>When checked, a pattern-group printout shows every pattern in the key on screen, placed where the form places it; a pattern that does not fit the neck there is left out. When not checked, the sheet is in G.</source>
        <translation>Coché, une impression de groupe de doigtés montre chaque doigté dans la tonalité affichée, placé là où le formulaire le place ; un doigté qui n&apos;y tient pas sur le manche est omis. Non coché, la feuille est en G.</translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above each neck</source>
        <translation>Imprimer la tonalité, le type de gamme, le mode et le doigté au-dessus de chaque manche</translation>
    </message>
    <message>
        <source>When checked, every printed neck has a line above it naming the key, scale type, mode and pattern, for example &quot;E Major (Ionian), CAGED 3&quot;. No neck moves for it.</source>
        <translation>Coché, chaque manche imprimé a au-dessus de lui une ligne nommant la tonalité, le type de gamme, le mode et le doigté, par exemple &quot;E Major (Ionian), CAGED 3&quot;. Aucun manche ne se déplace pour autant.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Left-Handed Neck</source>
        <translation>Manche pour gaucher</translation>
    </message>
    <message>
        <source>Interval Labels</source>
        <translation>Étiquettes d&apos;intervalles</translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player, the nut on the right</source>
        <translation>Dessiner le manche pour un gaucher, le sillet à droite</translation>
    </message>
    <message>
        <source>Left-Handed Neck: the neck is drawn mirrored, the nut on the right and the frets, fret markers and notes mirrored with it; the strings keep their order and the text reads as usual. Screen, printouts and picture exports follow. Kept in the program&apos;s preferences.</source>
        <translation>Manche pour gaucher : le manche est dessiné en miroir, le sillet à droite, les frettes, repères et notes en miroir avec lui ; les cordes gardent leur ordre et le texte se lit normalement. L&apos;écran, les impressions et les exports d&apos;images suivent. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Label every note with its interval from the key note of the shown mode</source>
        <translation>Étiqueter chaque note avec son intervalle depuis la tonique du mode affiché</translation>
    </message>
    <message>
        <source>Interval Labels: every marked note shows its interval from the key note of the shown mode (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), spelled as the scale&apos;s own degrees. While on, it takes the place of the Note Display choice of the Configuration dialog on screen, in printouts and exports; the settings file keeps its own choice. Kept in the program&apos;s preferences.</source>
        <translation>Étiquettes d&apos;intervalles : chaque note marquée indique son intervalle depuis la tonique du mode affiché (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), nommé d&apos;après les degrés de la gamme. Activées, elles remplacent le choix d&apos;affichage des notes de la boîte Configuration à l&apos;écran, à l&apos;impression et dans les exports ; le fichier de réglages garde son propre choix. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Accordage…</translation>
    </message>
    <message>
        <source>Choose the guitar&apos;s tuning and number of strings</source>
        <translation>Choisir l&apos;accordage et le nombre de cordes de la guitare</translation>
    </message>
    <message>
        <source>Tuning: the instrument the patterns are placed on, a preset (drop D, DADGAD, open tunings, half or whole step down, 7- and 8-string, bass, baritone) or 4 to 8 strings written note by note from the lowest. The neck shows as many strings, their names at the nut; the patterns keep their position, the strings tuned as in standard keep the standard notes, and playing and every export sound the real pitch. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Accordage : l&apos;instrument sur lequel les doigtés sont placés, un préréglage (drop D, DADGAD, accordages ouverts, un demi-ton ou un ton plus bas, 7 et 8 cordes, basse, baryton) ou 4 à 8 cordes écrites note par note depuis la plus grave. Le manche montre autant de cordes, leur nom au sillet ; les doigtés gardent leur position, les cordes accordées comme en standard gardent les notes standard, et la lecture et chaque export sonnent à la hauteur réelle. Conservé dans les préférences du programme, pas dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>Capo…</source>
        <translation>Capodastre…</translation>
    </message>
    <message>
        <source>Put a capo on a fret, or take it off</source>
        <translation>Poser un capodastre sur une case, ou l&apos;enlever</translation>
    </message>
    <message>
        <source>Capo: a capo on fret 1 to 12, or none (0). It is drawn across the neck; every note of a pattern lies at or above it, a note on its fret sounding as the open string, and a pattern that cannot is moved an octave or refused. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Capodastre : un capodastre à la case 1 à 12, ou aucun (0). Il est dessiné en travers du manche ; chaque note d&apos;un doigté se trouve à sa case ou au-dessus, une note sur sa case sonnant comme la corde à vide, et un doigté qui ne le permet pas est déplacé d&apos;une octave ou refusé. Conservé dans les préférences du programme, pas dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Speed Trainer…</source>
        <translation>Entraîneur de tempo…</translation>
    </message>
    <message>
        <source>Raise the tempo step by step while playing</source>
        <translation>Augmenter le tempo palier par palier pendant la lecture</translation>
    </message>
    <message>
        <source>Speed Trainer: sets up a training in which playing gets faster by itself. While it is on, after every given number of passes through the notes to play (up and back down) the tempo rises by the given step, up to the highest tempo; the slider and the BPM box show it rising. Stop ends the training and brings back the tempo it started from. A MIDI export holds the passes up to the highest tempo. Kept in the program&apos;s preferences.</source>
        <translation>Entraîneur de tempo : prépare un entraînement où la lecture accélère d&apos;elle-même. Tant qu&apos;il est actif, après chaque nombre donné de passages sur les notes à jouer (en montant puis en redescendant), le tempo augmente du palier donné, jusqu&apos;au tempo maximal ; le curseur et la case BPM montrent la hausse. Arrêter termine l&apos;entraînement et rétablit le tempo de départ. Un export MIDI contient les passages jusqu&apos;au tempo maximal. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Count-In</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Clic à chaque pas</translation>
    </message>
    <message>
        <source>Sound a click with every note</source>
        <translation>Jouer un clic à chaque note</translation>
    </message>
    <message>
        <source>Click on Every Step: a click (a side stick on the General MIDI percussion channel) sounds with every note played, in time with it; the guitar&apos;s notes are unchanged. A MIDI export holds the clicks too. Kept in the program&apos;s preferences.</source>
        <translation>Clic à chaque pas : un clic (un side stick sur le canal de percussions General MIDI) sonne avec chaque note jouée, en mesure ; les notes de la guitare ne changent pas. Un export MIDI contient aussi les clics. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Scale info</source>
        <translation>Infos sur la gamme</translation>
    </message>
    <message>
        <source>Config guitar</source>
        <translation>Configurer la guitare</translation>
    </message>
    <message>
        <source>View scale notes - 1 or all</source>
        <translation>Afficher les notes de la gamme – une ou toutes</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>Set the program&apos;s own preferences: the sound, the input and more</source>
        <translation>Régler les préférences propres au programme : le son, l&apos;entrée et plus</translation>
    </message>
    <message>
        <source>The program&apos;s preferences that need more than a check mark, a page each. They are kept with the program, not in the settings file; OK keeps every page&apos;s choices, Cancel none.</source>
        <translation>Les préférences du programme qui demandent plus qu&apos;une case à cocher, une page chacune. Elles sont conservées avec le programme, pas dans le fichier de réglages ; OK garde les choix de toutes les pages, Annuler aucun.</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progrès…</translation>
    </message>
    <message>
        <source>Progress: plots from the practice log, which keeps every run from Play to Stop (key, scale type, mode, pattern, tuning, the tempo of each pass) and the quiz&apos;s answers: the highest clean tempo of each pattern day by day, the minutes practised per day and the patterns left longest. Export CSV writes the whole log for a spreadsheet. The log is practice.sqlite in your data folder.</source>
        <translation>Progrès : des graphiques tirés du journal de pratique, qui garde chaque séance de Jouer à Arrêter (tonalité, type de gamme, mode, doigté, accordage, le tempo de chaque passage) et les réponses au quiz : le tempo sans faute le plus élevé de chaque doigté jour après jour, les minutes de pratique par jour et les doigtés délaissés depuis le plus longtemps. Exporter en CSV écrit tout le journal pour un tableur. Le journal est practice.sqlite dans votre dossier de données.</translation>
    </message>
    <message>
        <source>Check My Playing</source>
        <translation>Vérifier mon jeu</translation>
    </message>
    <message>
        <source>Play along and have each note judged</source>
        <translation>Jouer en même temps et faire juger chaque note</translation>
    </message>
    <message>
        <source>Check My Playing: after the count-in, play the notes along with Modora (or to its clicks alone) into the microphone, a guitar audio interface or a MIDI guitar chosen on the Input page of Preferences. Modora listens and marks each note on the neck as it is judged: a green ring with a tick is right; a red square with the note heard is wrong; an orange wedge is late (pointing right) or early (pointing left), more than 80 ms or 30 % of a step off, whichever is smaller; a grey dashed ring with a dash is missed. Step 1 is the first note heard; the others follow at the tempo. After each pass the status bar and the pass report give the counts and the worst notes. Stop ends the check.</source>
        <translation>Vérifier mon jeu : après le décompte, jouez les notes avec Modora (ou sur ses seuls clics) dans le micro, une interface audio pour guitare ou une guitare MIDI choisis dans la page Entrée des Préférences. Modora écoute et marque chaque note sur le manche dès qu&apos;elle est jugée : un anneau vert avec une coche est juste ; un carré rouge avec la note entendue est faux ; un coin orange est en retard (pointé à droite) ou en avance (pointé à gauche), de plus de 80 ms ou 30 % d&apos;un pas, selon la plus petite valeur ; un anneau gris en pointillé avec un tiret est manqué. Le pas 1 est la première note entendue ; les autres suivent au tempo. Après chaque passage, la barre d&apos;état et le bilan du passage donnent les comptes et les pires notes. Arrêter termine la vérification.</translation>
    </message>
    <message>
        <source>Mute Guitar While Checking</source>
        <translation>Couper la guitare pendant la vérification</translation>
    </message>
    <message>
        <source>Mute Guitar While Checking: during Check My Playing Modora plays no guitar notes, only a click on every step, so that the microphone hears the player alone. Kept in the program&apos;s preferences.</source>
        <translation>Couper la guitare pendant la vérification : pendant Vérifier mon jeu, Modora ne joue aucune note de guitare, seulement un clic à chaque pas, pour que le micro n&apos;entende que le guitariste. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Test Sound</source>
        <translation>Tester le son</translation>
    </message>
    <message>
        <source>Play a short arpeggio and show which driver and device played it</source>
        <translation>Jouer un court arpège et montrer quel pilote et quel périphérique l&apos;ont joué</translation>
    </message>
    <message>
        <source>Test Sound: plays a short arpeggio through the synthesiser and then says in the status bar which audio driver and device played it, or, when nothing can sound, why, with a button to the Sound page of Configure &gt; Preferences.</source>
        <translation>Tester le son : joue un court arpège par le synthétiseur puis indique dans la barre d&apos;état quel pilote audio et quel périphérique l&apos;ont joué, ou, quand rien ne peut sonner, pourquoi, avec un bouton vers la page Son de Configurer &gt; Préférences.</translation>
    </message>
    <message>
        <source>Keep a Practice Log</source>
        <translation>Tenir un journal de pratique</translation>
    </message>
    <message>
        <source>Write every run from Play to Stop into the practice log</source>
        <translation>Écrire chaque séance de Jouer à Arrêter dans le journal de pratique</translation>
    </message>
    <message>
        <source>Keep a Practice Log: every run from Play to Stop, with the tempo of each pass, goes into the practice log (practice.sqlite in your data folder), which View &gt; Progress plots. When not checked, Play writes nothing; the log kept so far stays. Kept in the program&apos;s preferences.</source>
        <translation>Tenir un journal de pratique : chaque séance de Jouer à Arrêter, avec le tempo de chaque passage, va dans le journal de pratique (practice.sqlite dans votre dossier de données), qu&apos;Affichage &gt; Progrès met en graphiques. Non coché, Jouer n&apos;écrit rien ; le journal déjà tenu reste. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Quiz…</source>
        <translation>Quiz…</translation>
    </message>
    <message>
        <source>Quiz: a note-finding quiz on the neck shown. &quot;Find every C on the G string&quot; is answered by clicking the neck, &quot;name this note&quot; by choosing its name, &quot;play this note&quot; by playing it while the listening check hears the guitar. Choose the strings, the frets and whether only the shown scale&apos;s notes are asked. Answers are timed; notes answered wrong or slowly come up more often, and every answer goes into the practice log.</source>
        <translation>Quiz : un quiz pour trouver les notes sur le manche affiché. « Trouvez chaque C sur la corde de G » se répond en cliquant sur le manche, « nommez cette note » en choisissant son nom, « jouez cette note » en la jouant pendant que la vérification à l&apos;écoute entend la guitare. Choisissez les cordes, les cases et si seules les notes de la gamme affichée sont demandées. Les réponses sont chronométrées ; les notes données fausses ou lentement reviennent plus souvent, et chaque réponse va dans le journal de pratique.</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Réglages du son…</translation>
    </message>
    <message>
        <source>Chords of the Key…</source>
        <translation>Accords de la tonalité…</translation>
    </message>
    <message>
        <source>List the chords of the key and mark one&apos;s tones inside the pattern</source>
        <translation>Lister les accords de la tonalité et marquer les notes de l&apos;un d&apos;eux dans le doigté</translation>
    </message>
    <message>
        <source>Chords of the Key: the triads and seventh chords on every degree of the shown scale, counted from the shown mode&apos;s key note (I ii iii IV V vi vii° in major), spelled as the key spells them. The chord chosen has its tones marked among the pattern&apos;s notes, in the key note&apos;s colours: the root a square labelled R, the third, fifth and seventh circles labelled 3, 5, 7 (b3, b5, #5, b7, bb7 when altered); the other notes are passing notes, drawn as small bars. Screen, printout and every export follow; Scale Info adds the chords as one more line.</source>
        <translation>Accords de la tonalité : les triades et accords de septième sur chaque degré de la gamme affichée, comptés depuis la tonique du mode affiché (I ii iii IV V vi vii° en majeur), écrits comme la tonalité les écrit. L&apos;accord choisi a ses notes marquées parmi celles du doigté, aux couleurs de la tonique : la fondamentale par un carré marqué R, la tierce, la quinte et la septième par des cercles marqués 3, 5, 7 (b3, b5, #5, b7, bb7 quand elles sont altérées) ; les autres notes sont des notes de passage, dessinées comme de petits traits. L&apos;écran, l&apos;impression et chaque export suivent ; Infos sur la gamme ajoute les accords en une ligne de plus.</translation>
    </message>
    <message>
        <source>Arpeggio Only</source>
        <translation>Arpège seul</translation>
    </message>
    <message>
        <source>Show and play only the chosen chord&apos;s tones</source>
        <translation>Montrer et jouer seulement les notes de l&apos;accord choisi</translation>
    </message>
    <message>
        <source>Arpeggio Only: with a chord chosen in Chords of the Key, the passing notes are hidden and Play plays the chord&apos;s tones of the pattern alone, rising then falling, within From and To. The MIDI and MusicXML exports play the same notes.</source>
        <translation>Arpège seul : avec un accord choisi dans Accords de la tonalité, les notes de passage sont masquées et Jouer joue seulement les notes de l&apos;accord dans le doigté, en montant puis en descendant, entre De et À. Les exports MIDI et MusicXML jouent les mêmes notes.</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Bourdon</translation>
    </message>
    <message>
        <source>Drone: while the pattern plays, a sustained organ note on a MIDI channel of its own (channel 3) under the guitar: off, the key note of the shown mode, or the key note and its fifth. It starts with Play and ends with Stop; a MIDI export holds it for the whole file. Kept in the program&apos;s preferences.</source>
        <translation>Bourdon : pendant que le doigté joue, une note d&apos;orgue tenue sur un canal MIDI à part (le canal 3) sous la guitare : aucun, la tonique du mode affiché, ou la tonique et sa quinte. Il commence avec Jouer et finit avec Arrêter ; un export MIDI le tient sur tout le fichier. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Key Note</source>
        <translation>Tonique</translation>
    </message>
    <message>
        <source>Key Note and Fifth</source>
        <translation>Tonique et quinte</translation>
    </message>
    <message>
        <source>Play the Chord</source>
        <translation>Jouer l&apos;accord</translation>
    </message>
    <message>
        <source>Strum the chosen chord once</source>
        <translation>Gratter une fois l&apos;accord choisi</translation>
    </message>
    <message>
        <source>Play the Chord: strums the chord chosen in Chords of the Key once, low string to high, with the lowest of its tones on each string of the pattern. It is unavailable until a chord is chosen: choose one in View &gt; Chords of the Key…</source>
        <translation>Jouer l&apos;accord : gratte une fois l&apos;accord choisi dans Accords de la tonalité, de la corde grave à l&apos;aiguë, avec la plus grave de ses notes sur chaque corde du doigté. Indisponible tant qu&apos;aucun accord n&apos;est choisi : choisissez-en un dans Affichage &gt; Accords de la tonalité…</translation>
    </message>
    <message>
        <source>Count-In: none, or 1 to 8 clicks at the current tempo before the first note after Play, on the General MIDI percussion channel (a side stick). A MIDI export begins with them too, and Check My Playing counts in with them (4 clicks when none is chosen). Kept in the program&apos;s preferences.</source>
        <translation>Décompte : aucun, ou 1 à 8 clics au tempo actuel avant la première note après Lecture, sur le canal de percussion General MIDI (un side stick). Un export MIDI commence aussi par eux, et « Vérifier mon jeu » décompte avec eux (4 clics si aucun n&apos;est choisi). Conservé dans les préférences du programme.</translation>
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
        <translation>Vérifier mon accord</translation>
    </message>
    <message>
        <source>Strum the chosen chord and hear which strings rang</source>
        <translation>Grattez l&apos;accord choisi et sachez quelles cordes ont sonné</translation>
    </message>
    <message>
        <source>Check My Chord: shows the voicing Play the Chord sounds, one note a string inside the position, and listens while you strum it. Each string is said to have rung right, to be missing, or to be wrong (with the note heard there); the chord passes with all its strings, or with 60 % of them if you choose so. It is unavailable until a chord is chosen: choose one in View &gt; Chords of the Key…</source>
        <translation>Vérifier mon accord : montre le voicing que « Jouer l&apos;accord » fait entendre, une note par corde dans la position, et écoute pendant que vous le grattez. Chaque corde est dite juste, manquante ou fausse (avec la note entendue) ; l&apos;accord est réussi avec toutes ses cordes, ou avec 60 % d&apos;entre elles si vous le choisissez. Indisponible tant qu&apos;aucun accord n&apos;est choisi : choisissez-en un dans Affichage &gt; Accords de la tonalité…</translation>
    </message>
    <message>
        <source>Tuner…</source>
        <translation>Accordeur…</translation>
    </message>
    <message>
        <source>Tune the guitar&apos;s strings</source>
        <translation>Accorder les cordes de la guitare</translation>
    </message>
    <message>
        <source>Tuner: a window beside the form that listens through the Input page&apos;s device and shows, for the string heard, how many cents it is off its note in the current tuning (capo included): a needle of 50 cents either way, green within 2 cents. The reference pitch A4 is 440 Hz unless set otherwise (415 to 466 Hz), kept in the preferences.</source>
        <translation>Accordeur : une fenêtre à côté du formulaire qui écoute par le périphérique de la page Entrée et montre, pour la corde entendue, de combien de cents elle s&apos;écarte de sa note dans l&apos;accordage actuel (capodastre compris) : une aiguille de 50 cents de part et d&apos;autre, verte à 2 cents près. Le diapason A4 est à 440 Hz sauf réglage contraire (415 à 466 Hz), gardé dans les préférences.</translation>
    </message>
    <message>
        <source>Lowest Position</source>
        <translation>Position la plus basse</translation>
    </message>
    <message>
        <source>Place every pattern at the lowest octave where it fits, and offer the open position</source>
        <translation>Placer chaque doigté à l&apos;octave la plus basse où il tient, et proposer la position ouverte</translation>
    </message>
    <message>
        <source>Lowest Position: every pattern is placed at the lowest octave where it fits on the neck, at the first fret or above (at the capo with a capo), so a pattern shown high up the neck moves twelve frets down. The pattern list ends with &quot;Open Position&quot;: the scale&apos;s notes from the nut to the fourth fret on every string, open strings included, each pitch once. Playing, printing and every export follow. Kept in the program&apos;s preferences, not in the settings file.</source>
        <translation>Position la plus basse : chaque doigté est placé à l&apos;octave la plus basse où il tient sur le manche, à partir de la première case (à partir du capodastre s&apos;il y en a un) ; un doigté montré haut sur le manche descend ainsi de douze cases. La liste des doigtés se termine par « Position ouverte » : les notes de la gamme du sillet à la quatrième case sur chaque corde, cordes à vide comprises, chaque hauteur une seule fois. La lecture, l&apos;impression et chaque export suivent. Conservé dans les préférences du programme, pas dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>German Note Names (H)</source>
        <translation>Noms de notes allemands (H)</translation>
    </message>
    <message>
        <source>Write B natural as H and B flat as B on the neck</source>
        <translation>Écrire si naturel H et si bémol B sur le manche</translation>
    </message>
    <message>
        <source>German Note Names: the neck and its printout write the notes as German does, H for B and B for B flat. Files, exports and the command line keep the English names. On at first when the program speaks German; kept in the program&apos;s preferences.</source>
        <translation>Noms de notes allemands : le manche et son impression écrivent les notes comme en allemand, H pour si (B) et B pour si bémol. Les fichiers, les exports et la ligne de commande gardent les noms anglais. Activé au départ quand le programme parle allemand ; conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Play the Chord: strums the chord chosen in Chords of the Key once, low string to high, with the lowest of its tones on each string of the pattern. Nothing sounds while no chord is chosen.</source>
        <translation>Jouer l&apos;accord : gratte une fois l&apos;accord choisi dans Accords de la tonalité, de la corde grave à l&apos;aiguë, avec la plus grave de ses notes sur chaque corde du doigté. Rien ne sonne tant qu&apos;aucun accord n&apos;est choisi.</translation>
    </message>
</context>
<context>
    <name>CNeckPanel</name>
    <message>
        <source>Guitar neck</source>
        <translation>Manche de guitare</translation>
    </message>
    <message>
        <source>The guitar neck. With the keyboard: Tab reaches it, the arrow keys move the focus cell over the strings and frets, which says its note, whether it is in the scale and its interval; Enter plays that note.</source>
        <translation>Le manche de guitare. Au clavier : Tab l&apos;atteint, les flèches déplacent la case active sur les cordes et les cases, qui annonce sa note, si elle appartient à la gamme et son intervalle ; Entrée joue cette note.</translation>
    </message>
</context>
<context>
    <name>CNoteListener</name>
    <message>
        <source>The MIDI input port %1 cannot be listened to; choose another under Configure &gt; Preferences, Input.</source>
        <translation>Impossible d&apos;écouter le port d&apos;entrée MIDI %1 ; choisissez-en un autre sous Configurer &gt; Préférences, Entrée.</translation>
    </message>
</context>
<context>
    <name>CPassReportDialog</name>
    <message>
        <source>Pass Report</source>
        <translation>Bilan du passage</translation>
    </message>
    <message>
        <source>Pass Report: after each pass of Check My Playing, how many notes were right, wrong, late, early or missed, and the notes that went worst, with their step in the pass.</source>
        <translation>Bilan du passage : après chaque passage de Vérifier mon jeu, combien de notes étaient justes, fausses, en retard, en avance ou manquées, et les notes les moins réussies, avec leur pas dans le passage.</translation>
    </message>
    <message>
        <source>Pass %1: %2</source>
        <translation>Passage %1 : %2</translation>
    </message>
    <message>
        <source>Worst notes:</source>
        <translation>Pires notes :</translation>
    </message>
    <message>
        <source>step %1: %2 expected, %3 heard</source>
        <translation>pas %1 : %2 attendu, %3 entendu</translation>
    </message>
    <message>
        <source>step %1: %2 missed</source>
        <translation>pas %1 : %2 manqué</translation>
    </message>
    <message>
        <source>step %1: %2 late by %3 ms</source>
        <translation>pas %1 : %2 en retard de %3 ms</translation>
    </message>
    <message>
        <source>step %1: %2 early by %3 ms</source>
        <translation>pas %1 : %2 en avance de %3 ms</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>The highest tempo of each pattern played clean, day by day. With the listening check a pass is clean when every note was heard right; without it, every pass played to its end counts.</source>
        <translation>Le tempo le plus élevé de chaque doigté joué sans faute, jour après jour. Avec la vérification à l&apos;écoute, un passage est sans faute quand chaque note a été entendue juste ; sans elle, chaque passage joué jusqu&apos;au bout compte.</translation>
    </message>
    <message>
        <source>Minutes practised per day, from Play to Stop.</source>
        <translation>Minutes de pratique par jour, de Jouer à Arrêter.</translation>
    </message>
    <message>
        <source>The patterns practised longest ago, with the days since their last practice.</source>
        <translation>Les doigtés pratiqués il y a le plus longtemps, avec les jours depuis leur dernière pratique.</translation>
    </message>
    <message>
        <source>No practice has been logged yet: press Play to start.</source>
        <translation>Aucune pratique n&apos;est encore enregistrée : appuyez sur Jouer pour commencer.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Writes the whole practice log as a CSV file, one line per pass and per quiz answer, for a spreadsheet.</source>
        <translation>Écrit tout le journal de pratique dans un fichier CSV, une ligne par passage et par réponse au quiz, pour un tableur.</translation>
    </message>
    <message>
        <source>Highest clean tempo (bpm)</source>
        <translation>Tempo sans faute le plus élevé (BPM)</translation>
    </message>
    <message>
        <source>Minutes practised per day</source>
        <translation>Minutes de pratique par jour</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Days since last practised</source>
        <translation>Jours depuis la dernière pratique</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Reading the practice log…</source>
        <translation>Lecture du journal d&apos;entraînement…</translation>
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
        <translation>Un quiz pour trouver les notes sur le manche. Choisissez les cordes, les cases et si seules les notes de la gamme affichée sont demandées, puis Commencer. Trouvez chaque note en cliquant sur ses places sur le manche puis sur Terminé ; nommez une note marquée avec son bouton ; jouez une note marquée sur votre guitare quand la vérification à l&apos;écoute est active. Chaque réponse est chronométrée ; les notes que vous donnez fausses ou lentement reviennent plus souvent. Les réponses vont dans le journal de pratique.</translation>
    </message>
    <message>
        <source>Strings:</source>
        <translation>Cordes :</translation>
    </message>
    <message>
        <source>Frets:</source>
        <translation>Cases :</translation>
    </message>
    <message>
        <source>Only the notes of the shown scale</source>
        <translation>Seulement les notes de la gamme affichée</translation>
    </message>
    <message>
        <source>Find every note</source>
        <translation>Trouver chaque note</translation>
    </message>
    <message>
        <source>Name this note</source>
        <translation>Nommer cette note</translation>
    </message>
    <message>
        <source>Play this note</source>
        <translation>Jouer cette note</translation>
    </message>
    <message>
        <source>Needs the listening check</source>
        <translation>Demande la vérification à l&apos;écoute</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Skip: the next question, this one left unanswered. After a wrong answer the button reads Next, and the neck shows the right places with their names until it is pressed.</source>
        <translation>Passer : la question suivante, celle-ci reste sans réponse. Après une mauvaise réponse, le bouton devient Suivante, et le manche montre les bonnes places avec leurs noms jusqu&apos;à ce qu&apos;on appuie dessus.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No note lies within these strings and frets.</source>
        <translation>Aucune note ne se trouve dans ces cordes et ces cases.</translation>
    </message>
    <message>
        <source>Find every %1 on the %2 string (string %3), then press Done.</source>
        <translation>Trouvez chaque %1 sur la corde de %2 (corde %3), puis appuyez sur Terminé.</translation>
    </message>
    <message>
        <source>Name the marked note.</source>
        <translation>Nommez la note marquée.</translation>
    </message>
    <message>
        <source>Play the marked note.</source>
        <translation>Jouez la note marquée.</translation>
    </message>
    <message>
        <source>Right: %1, in %2 s.</source>
        <translation>Juste : %1, en %2 s.</translation>
    </message>
    <message>
        <source>Wrong: it was %1 (%2 s).</source>
        <translation>Faux : c&apos;était %1 (%2 s).</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>Play this note: a place is marked and you play it on your guitar. Modora hears it through the MIDI input port chosen under Configure &gt; Preferences, Input, or else through the capture device chosen there; the first note heard answers. Offered when Modora can listen.</source>
        <translation>Jouer cette note : une position est marquée et vous la jouez sur votre guitare. Modora l&apos;entend par le port d&apos;entrée MIDI choisi sous Configurer &gt; Préférences, Entrée, ou sinon par le périphérique d&apos;enregistrement choisi là ; la première note entendue répond. Proposé quand Modora peut écouter.</translation>
    </message>
</context>
<context>
    <name>CScaleInfoDialog</name>
    <message>
        <source>Scale Info</source>
        <translation>Infos sur la gamme</translation>
    </message>
    <message>
        <source>Key Notes:</source>
        <translation>Notes de la gamme :</translation>
    </message>
    <message>
        <source>Intervals:</source>
        <translation>Intervalles :</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Écarts :</translation>
    </message>
    <message>
        <source>Show the &amp;mode&apos;s lines</source>
        <translation>Afficher les lignes du &amp;mode</translation>
    </message>
    <message>
        <source>With the Major scale type in a mode other than Ionian, shows below the three lines the mode itself from its own key note: its name, its notes up to its octave, its intervals and its steps. Off, the window shows the three lines of the scale alone.</source>
        <translation>Avec le type de gamme Majeur dans un mode autre qu&apos;ionien, montre sous les trois lignes le mode lui-même depuis sa propre tonique : son nom, ses notes jusqu&apos;à l&apos;octave, ses intervalles et ses écarts. Désactivé, la fenêtre montre seulement les trois lignes de la gamme.</translation>
    </message>
    <message>
        <source>Chords:</source>
        <translation>Accords :</translation>
    </message>
</context>
<context>
    <name>CSelection</name>
    <message>
        <source>Not enough frets to display scale.</source>
        <translation>Pas assez de cases pour afficher la gamme.</translation>
    </message>
    <message>
        <source>Pattern does not exist for selected scale type. Try selecting a pattern common to all scales such as CAGED 1 and then change scale type</source>
        <translation>Ce doigté n&apos;existe pas pour le type de gamme choisi. Choisissez un doigté commun à toutes les gammes, comme CAGED 1, puis changez de type de gamme</translation>
    </message>
</context>
<context>
    <name>CSoundPage</name>
    <message>
        <source>Automatic (as the desktop has it)</source>
        <translation>Automatique (comme le bureau le prévoit)</translation>
    </message>
    <message>
        <source>Audio driver: where the synthesiser&apos;s sound goes. Automatic tries the desktop&apos;s sound server (PipeWire or PulseAudio) first, then PipeWire, then ALSA, and keeps the one that works. The command line&apos;s --audio-driver wins over it.</source>
        <translation>Pilote audio : où va le son du synthétiseur. Automatique essaie d&apos;abord le serveur de son du bureau (PipeWire ou PulseAudio), puis PipeWire, puis ALSA, et garde celui qui fonctionne. L&apos;option --audio-driver de la ligne de commande l&apos;emporte.</translation>
    </message>
    <message>
        <source>Audio &amp;driver:</source>
        <translation>&amp;Pilote audio :</translation>
    </message>
    <message>
        <source>Device: the driver&apos;s output device by its name; &quot;default&quot; is the one the desktop chose.</source>
        <translation>Périphérique : le périphérique de sortie du pilote, par son nom ; « default » est celui que le bureau a choisi.</translation>
    </message>
    <message>
        <source>De&amp;vice:</source>
        <translation>Pé&amp;riphérique :</translation>
    </message>
    <message>
        <source>Automatic (the system&apos;s General MIDI SoundFont)</source>
        <translation>Automatique (la SoundFont General MIDI du système)</translation>
    </message>
    <message>
        <source>SoundFont: the General MIDI sounds the synthesiser plays with; the installed ones are listed, or type the path of another. The command line&apos;s --soundfont wins over it.</source>
        <translation>SoundFont : les sons General MIDI avec lesquels joue le synthétiseur ; celles installées sont listées, ou tapez le chemin d&apos;une autre. L&apos;option --soundfont de la ligne de commande l&apos;emporte.</translation>
    </message>
    <message>
        <source>Sound&amp;Font:</source>
        <translation>Sound&amp;Font :</translation>
    </message>
    <message>
        <source>Volume: the synthesiser&apos;s level, 100 % being its own.</source>
        <translation>Volume : le niveau du synthétiseur, 100 % étant le sien.</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume :</translation>
    </message>
    <message>
        <source>The SoundFont %1 does not exist.</source>
        <translation>La SoundFont %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>CTunerDialog</name>
    <message>
        <source>Tuner</source>
        <translation>Accordeur</translation>
    </message>
    <message>
        <source>Tuner: play one open string at a time. Modora finds the string from the note it hears (or tunes the one chosen), shows how far it is from its note on a needle of 50 cents either way and as a number, and turns green within 2 cents. The reading steadies as the string rings. The strings are those of the tuning chosen in View &gt; Tuning, with the capo; the capture device is the one of the Input page.</source>
        <translation>Accordeur : jouez une corde à vide à la fois. Modora trouve la corde d&apos;après la note entendue (ou accorde celle choisie), montre son écart à sa note sur une aiguille de 50 cents de part et d&apos;autre et en nombre, et passe au vert à 2 cents près. La lecture se stabilise à mesure que la corde sonne. Les cordes sont celles de l&apos;accordage choisi dans Affichage &gt; Accordage, avec le capodastre ; le périphérique de capture est celui de la page Entrée.</translation>
    </message>
    <message>
        <source>String to tune</source>
        <translation>Corde à accorder</translation>
    </message>
    <message>
        <source>String to tune: found from the note heard, or one string chosen, whose note the needle then measures against whatever is heard.</source>
        <translation>Corde à accorder : trouvée d&apos;après la note entendue, ou une corde choisie, dont l&apos;aiguille mesure alors la note contre tout ce qui est entendu.</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Reference pitch A4</source>
        <translation>Diapason A4</translation>
    </message>
    <message>
        <source>Reference pitch: the frequency of A4 that every note is measured from, 415 to 466 Hz (440 Hz unless the band tunes otherwise). Kept in the program&apos;s preferences.</source>
        <translation>Diapason : la fréquence de A4 à partir de laquelle chaque note est mesurée, de 415 à 466 Hz (440 Hz sauf si le groupe s&apos;accorde autrement). Gardé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Tuning needle</source>
        <translation>Aiguille de l&apos;accordeur</translation>
    </message>
    <message>
        <source>Note heard</source>
        <translation>Note entendue</translation>
    </message>
    <message>
        <source>Cents from the note</source>
        <translation>Cents par rapport à la note</translation>
    </message>
    <message>
        <source>Tuner reading</source>
        <translation>Lecture de l&apos;accordeur</translation>
    </message>
    <message>
        <source>&amp;String:</source>
        <translation>&amp;Corde :</translation>
    </message>
    <message>
        <source>&amp;Reference A4:</source>
        <translation>&amp;Diapason A4 :</translation>
    </message>
    <message>
        <source>Found from the note</source>
        <translation>Trouvée d&apos;après la note</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Corde %1 : %2</translation>
    </message>
    <message>
        <source>Play one string</source>
        <translation>Jouez une corde</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 cents</translation>
    </message>
    <message>
        <source>%1 in tune</source>
        <translation>%1 juste</translation>
    </message>
    <message>
        <source>%1 flat by %2 cents</source>
        <translation>%1 trop basse de %2 cents</translation>
    </message>
    <message>
        <source>%1 sharp by %2 cents</source>
        <translation>%1 trop haute de %2 cents</translation>
    </message>
    <message>
        <source>Tuner reading: %1</source>
        <translation>Lecture de l&apos;accordeur : %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Modora: scales and fingering patterns on the guitar neck.</source>
        <translation>Modora : gammes et doigtés sur le manche de la guitare.</translation>
    </message>
    <message>
        <source>A settings file (.kvr) to open.</source>
        <translation>Un fichier de réglages (.kvr) à ouvrir.</translation>
    </message>
    <message>
        <source>Start in your data folder, $XDG_DATA_HOME/Modora (~/.local/share/Modora), made with a default.kvr of default settings if missing.</source>
        <translation>Démarrer dans votre dossier de données, $XDG_DATA_HOME/Modora (~/.local/share/Modora), créé avec un default.kvr aux réglages par défaut s&apos;il manque.</translation>
    </message>
    <message>
        <source>General MIDI SoundFont to play with.</source>
        <translation>SoundFont General MIDI utilisée pour jouer.</translation>
    </message>
    <message>
        <source>FluidSynth audio driver: alsa, pulseaudio, jack, file ...</source>
        <translation>Pilote audio de FluidSynth : alsa, pulseaudio, jack, file ...</translation>
    </message>
    <message>
        <source>With the file driver: write what is played to this WAV file.</source>
        <translation>Avec le pilote file : écrire ce qui est joué dans ce fichier WAV.</translation>
    </message>
    <message>
        <source>Start playing as soon as the window is up, as if Play had been pressed.</source>
        <translation>Commencer à jouer dès que la fenêtre est ouverte, comme si Jouer avait été pressé.</translation>
    </message>
    <message>
        <source>Print the scale&apos;s notes, intervals and steps and end.</source>
        <translation>Afficher les notes, intervalles et écarts de la gamme, puis terminer.</translation>
    </message>
    <message>
        <source>Key: C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</source>
        <translation>Tonalité : C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</translation>
    </message>
    <message>
        <source>Scale type: Major, &quot;Natural Minor&quot;, &quot;Harmonic Minor&quot;, &quot;Melodic Minor&quot;, Pentatonic, &quot;Minor Pentatonic&quot;, Blues.</source>
        <translation>Type de gamme : Major, &quot;Natural Minor&quot;, &quot;Harmonic Minor&quot;, &quot;Melodic Minor&quot;, Pentatonic, &quot;Minor Pentatonic&quot;, Blues.</translation>
    </message>
    <message>
        <source>Mode of the major scale, e.g. Dorian.</source>
        <translation>Mode de la gamme majeure, p. ex. Dorian.</translation>
    </message>
    <message>
        <source>Pattern: &quot;CAGED 1&quot;..&quot;CAGED 5&quot;, &quot;3 per string 1&quot;..&quot;3 per string 7&quot;, &quot;Horizontal 1&quot;, &quot;Horizontal 2&quot;.</source>
        <translation>Doigté : &quot;CAGED 1&quot;..&quot;CAGED 5&quot;, &quot;3 per string 1&quot;..&quot;3 per string 7&quot;, &quot;Horizontal 1&quot;, &quot;Horizontal 2&quot;.</translation>
    </message>
    <message>
        <source>Number of frets, 12 to 24.</source>
        <translation>Nombre de cases, de 12 à 24.</translation>
    </message>
    <message>
        <source>Note labels: names, fingers, none or intervals (each note&apos;s interval from the key note of the shown mode: 1, b3, #4 ...).</source>
        <translation>Étiquettes : names, fingers, none ou intervals (l&apos;intervalle de chaque note depuis la tonique du mode affiché : 1, b3, #4 ...).</translation>
    </message>
    <message>
        <source>Show all notes of the scale too.</source>
        <translation>Afficher aussi toutes les notes de la gamme.</translation>
    </message>
    <message>
        <source>First note to play (from 1).</source>
        <translation>Première note à jouer (à partir de 1).</translation>
    </message>
    <message>
        <source>Last note to play (from 1).</source>
        <translation>Dernière note à jouer (à partir de 1).</translation>
    </message>
    <message>
        <source>Tempo, 40 to 600 beats per minute.</source>
        <translation>Tempo, de 40 à 600 battements par minute.</translation>
    </message>
    <message>
        <source>Sound: 1 to 8, or its name.</source>
        <translation>Son : de 1 à 8, ou son nom.</translation>
    </message>
    <message>
        <source>Printout: screen, group-bw or group-color.</source>
        <translation>Impression : screen, group-bw ou group-color.</translation>
    </message>
    <message>
        <source>Page size of a PDF: A4 or Letter.</source>
        <translation>Format de page d&apos;un PDF : A4 ou Letter.</translation>
    </message>
    <message>
        <source>Size factor of a PNG or SVG picture.</source>
        <translation>Facteur de taille d&apos;une image PNG ou SVG.</translation>
    </message>
    <message>
        <source>Key of a pattern-group printout: G (the default) or current, the key chosen (--key).</source>
        <translation>Tonalité d&apos;une impression de groupe de doigtés : G (par défaut) ou current, la tonalité choisie (--key).</translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above every neck.</source>
        <translation>Imprimer la tonalité, le type de gamme, le mode et le doigté au-dessus de chaque manche.</translation>
    </message>
    <message>
        <source>Export every pattern of the scale type; OUT needs {pattern}.</source>
        <translation>Exporter chaque doigté du type de gamme ; OUT doit contenir {pattern}.</translation>
    </message>
    <message>
        <source>Export in every key; OUT needs {key}.</source>
        <translation>Exporter dans chaque tonalité ; OUT doit contenir {key}.</translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player: mirrored, the nut on the right (screen, printout, PNG, SVG, PDF).</source>
        <translation>Dessiner le manche pour un gaucher : en miroir, le sillet à droite (écran, impression, PNG, SVG, PDF).</translation>
    </message>
    <message>
        <source>A click with every note (playing and MIDI export; channel 10).</source>
        <translation>Un clic à chaque note (lecture et export MIDI ; canal 10).</translation>
    </message>
    <message>
        <source>Speed trainer on: the tempo rises by BPM (1 to 100) after every --passes-per-step passes, up to --tempo-max; a MIDI export writes a tempo event at the start of each faster pass.</source>
        <translation>Entraîneur de tempo actif : le tempo augmente de BPM (1 à 100) tous les --passes-per-step passages, jusqu&apos;à --tempo-max ; un export MIDI écrit un événement de tempo au début de chaque passage plus rapide.</translation>
    </message>
    <message>
        <source>Speed trainer on: the highest tempo, 40 to 600 (default 200).</source>
        <translation>Entraîneur de tempo actif : le tempo maximal, de 40 à 600 (200 par défaut).</translation>
    </message>
    <message>
        <source>Speed trainer on: passes at each tempo, 1 to 99 (default 2).</source>
        <translation>Entraîneur de tempo actif : passages à chaque tempo, de 1 à 99 (2 par défaut).</translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning: a preset (%1) or 4 to 8 notes with their octaves from the lowest string up, in one argument, e.g. &quot;D2 A2 D3 G3 A3 D4&quot;.</source>
        <translation>L&apos;accordage de la guitare : un préréglage (%1) ou 4 à 8 notes avec leur octave depuis la corde la plus grave, en un seul argument, p. ex. &quot;D2 A2 D3 G3 A3 D4&quot;.</translation>
    </message>
    <message>
        <source>A capo on fret N, 1 to 12; 0 for none.</source>
        <translation>Un capodastre à la case N, de 1 à 12 ; 0 pour aucun.</translation>
    </message>
    <message>
        <source>MIDI export: N whole passes up and back down, 1 to 999 (default one pass; with the speed trainer, until its highest tempo has had its passes).</source>
        <translation>Export MIDI : N passages complets en montant puis en redescendant, de 1 à 999 (un passage par défaut ; avec l&apos;entraîneur de tempo, jusqu&apos;à ce que son tempo maximal ait eu ses passages).</translation>
    </message>
    <message>
        <source>Write the practice log ($XDG_DATA_HOME/Modora/practice.sqlite) as CSV to OUT and end.</source>
        <translation>Écrire le journal de pratique ($XDG_DATA_HOME/Modora/practice.sqlite) en CSV dans OUT et terminer.</translation>
    </message>
    <message>
        <source>Mark the tones of a chord of the key inside the pattern, by its degree above the shown mode&apos;s key note: I to VII, 7 for the seventh chord, e.g. ii7, V, vii (labels R, 3, 5, 7; JSON &quot;chordTone&quot;).</source>
        <translation>Marquer les notes d&apos;un accord de la tonalité dans le doigté, par son degré au-dessus de la tonique du mode affiché : I à VII, 7 pour l&apos;accord de septième, p. ex. ii7, V, vii (étiquettes R, 3, 5, 7 ; JSON &quot;chordTone&quot;).</translation>
    </message>
    <message>
        <source>With --chord: show and play the chord&apos;s tones only, rising then falling.</source>
        <translation>Avec --chord : montrer et jouer seulement les notes de l&apos;accord, en montant puis en descendant.</translation>
    </message>
    <message>
        <source>A drone under the notes on MIDI channel 3 (playing and MIDI export): key, the shown mode&apos;s key note; fifth, the key note and its fifth; off.</source>
        <translation>Un bourdon sous les notes sur le canal MIDI 3 (lecture et export MIDI) : key, la tonique du mode affiché ; fifth, la tonique et sa quinte ; off.</translation>
    </message>
    <message>
        <source>Judge TAKE.wav, a recording of the selection&apos;s play list played at --tempo (step 1 is the first note heard), print one summary line and end. With --passes N the list is played N times.</source>
        <translation>Juger TAKE.wav, un enregistrement de la liste de lecture de la sélection jouée à --tempo (le pas 1 est la première note entendue), afficher une ligne de résumé et terminer. Avec --passes N, la liste est jouée N fois.</translation>
    </message>
    <message>
        <source>--check-performance: a note within MS of its time is on time (default 80 ms or 30 % of a step, whichever is smaller).</source>
        <translation>--check-performance : une note à moins de MS de son moment est à temps (par défaut 80 ms ou 30 % d&apos;un pas, selon la plus petite valeur).</translation>
    </message>
    <message>
        <source>Start Check My Playing as soon as the window is up, as if Play &gt; Check My Playing had been chosen.</source>
        <translation>Lancer Vérifier mon jeu dès que la fenêtre est ouverte, comme si Lecture &gt; Vérifier mon jeu avait été choisi.</translation>
    </message>
    <message>
        <source>Clicks before the first note: 0 to 8 (playing and MIDI export; General MIDI channel 10).</source>
        <translation>Clics avant la première note : 0 à 8 (lecture et export MIDI ; canal General MIDI 10).</translation>
    </message>
    <message>
        <source>Write OUT (%1) and end. May be given more than once; OUT may hold {key}, {scale}, {mode} and {pattern}.</source>
        <translation>Écrire OUT (%1) et terminer. Peut être donné plusieurs fois ; OUT peut contenir {key}, {scale}, {mode} et {pattern}.</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the practice log</source>
        <translation>Refus d&apos;écrire %1 : c&apos;est le journal d&apos;entraînement</translation>
    </message>
    <message>
        <source>Cannot read the practice log %1: it is in use by another program</source>
        <translation>Impossible de lire le journal d&apos;entraînement %1 : un autre programme l&apos;utilise</translation>
    </message>
    <message>
        <source>Cannot read the practice log %1 (%2)</source>
        <translation>Impossible de lire le journal d&apos;entraînement %1 (%2)</translation>
    </message>
    <message>
        <source>does nothing without --check-performance: %1</source>
        <translation>sans effet sans --check-performance : %1</translation>
    </message>
    <message>
        <source>does nothing with --check-performance: %1</source>
        <translation>sans effet avec --check-performance : %1</translation>
    </message>
    <message>
        <source>Refusing to write %1: it is the take being checked</source>
        <translation>Refus d&apos;écrire %1 : c&apos;est l&apos;enregistrement en cours de vérification</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Write what --check-performance, --check-chord or --tune-file found to OUT.json.</source>
        <translation>Écrire ce que --check-performance, --check-chord ou --tune-file ont trouvé dans OUT.json.</translation>
    </message>
    <message>
        <source>Read every note of WAV with the tuner against the strings of --tuning (and --capo), print one line per note heard and end.</source>
        <translation>Lire chaque note de WAV avec l&apos;accordeur d&apos;après les cordes de --tuning (et --capo), afficher une ligne par note entendue et terminer.</translation>
    </message>
    <message>
        <source>--tune-file: the reference pitch A4, 415 to 466 Hz (default 440).</source>
        <translation>--tune-file : le diapason A4, de 415 à 466 Hz (440 par défaut).</translation>
    </message>
    <message>
        <source>Judge the first strum of WAV against the voicing of --chord inside the selection&apos;s position, string by string, print one line and end.</source>
        <translation>Juger le premier grattement de WAV corde par corde d&apos;après le voicing de --chord dans la position de la sélection, afficher une ligne et terminer.</translation>
    </message>
    <message>
        <source>Place every pattern at the lowest octave where it fits the neck; --pattern &quot;Open Position&quot; then shows the open position.</source>
        <translation>Placer chaque doigté à l&apos;octave la plus basse où il tient sur le manche ; --pattern &quot;Open Position&quot; montre alors la position ouverte.</translation>
    </message>
    <message>
        <source>--check-performance: the take holds the program&apos;s own guitar playing the play list on the grid (as a check heard through the speakers does); its notes are not taken for the player&apos;s. With --check-performance, --count-in N says the take begins with N clicks a step apart (step 1 follows them) and --click that a click sounds on every step.</source>
        <translation>--check-performance : la prise contient la guitare du programme jouant la liste de jeu sur la grille (comme lors d’une vérification entendue par les haut-parleurs) ; ses notes ne sont pas prises pour celles du joueur. Avec --check-performance, --count-in N indique que la prise commence par N clics espacés d’un pas (le pas 1 les suit) et --click qu’un clic sonne à chaque pas.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Printout (*.pdf)</source>
        <translation>Impression PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Standard MIDI File (*.mid)</source>
        <translation>Fichier MIDI standard (*.mid)</translation>
    </message>
    <message>
        <source>Pattern as JSON (*.json)</source>
        <translation>Motif en JSON (*.json)</translation>
    </message>
    <message>
        <source>Copy of the Settings File (*.kvr)</source>
        <translation>Copie du fichier de réglages (*.kvr)</translation>
    </message>
    <message>
        <source>MusicXML with Tablature (*.musicxml)</source>
        <translation>MusicXML avec tablature (*.musicxml)</translation>
    </message>
    <message>
        <source>ASCII tab (*.txt)</source>
        <translation>Tablature ASCII (*.txt)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Modora Help</source>
        <translation>Aide de Modora</translation>
    </message>
</context>
<context>
    <name>LateModule</name>
    <message>
        <source>it is not a module of the kind %1</source>
        <translation>ce n’est pas un module du type %1</translation>
    </message>
</context>
<context>
    <name>ListenModule</name>
    <message>
        <source>Cannot use the listening module %1 (%2).</source>
        <translation>Impossible d&apos;utiliser le module d&apos;écoute %1 (%2).</translation>
    </message>
    <message>
        <source>The listening module is not installed (no %1).</source>
        <translation>Le module d&apos;écoute n&apos;est pas installé (%1 manque).</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>C   - no sharps or flats</source>
        <translation>C   - aucune altération</translation>
    </message>
    <message>
        <source>G   - 1 sharp</source>
        <translation>G   - 1 dièse</translation>
    </message>
    <message>
        <source>D   - 2 sharps</source>
        <translation>D   - 2 dièses</translation>
    </message>
    <message>
        <source>A   - 3 sharps</source>
        <translation>A   - 3 dièses</translation>
    </message>
    <message>
        <source>E   - 4 sharps</source>
        <translation>E   - 4 dièses</translation>
    </message>
    <message>
        <source>B   - 5 sharps</source>
        <translation>B   - 5 dièses</translation>
    </message>
    <message>
        <source>F# - 6 sharps</source>
        <translation>F# - 6 dièses</translation>
    </message>
    <message>
        <source>C# - 7 sharps</source>
        <translation>C# - 7 dièses</translation>
    </message>
    <message>
        <source>F   - 1 flat</source>
        <translation>F   - 1 bémol</translation>
    </message>
    <message>
        <source>Bb - 2 flats</source>
        <translation>Bb - 2 bémols</translation>
    </message>
    <message>
        <source>Eb - 3 flats</source>
        <translation>Eb - 3 bémols</translation>
    </message>
    <message>
        <source>Ab - 4 flats</source>
        <translation>Ab - 4 bémols</translation>
    </message>
    <message>
        <source>Db - 5 flats</source>
        <translation>Db - 5 bémols</translation>
    </message>
    <message>
        <source>Gb - 6 flats</source>
        <translation>Gb - 6 bémols</translation>
    </message>
    <message>
        <source>Cb - 7 flats</source>
        <translation>Cb - 7 bémols</translation>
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
        <translation>3 par corde 1</translation>
    </message>
    <message>
        <source>3 per string 2</source>
        <translation>3 par corde 2</translation>
    </message>
    <message>
        <source>3 per string 3</source>
        <translation>3 par corde 3</translation>
    </message>
    <message>
        <source>3 per string 4</source>
        <translation>3 par corde 4</translation>
    </message>
    <message>
        <source>3 per string 5</source>
        <translation>3 par corde 5</translation>
    </message>
    <message>
        <source>3 per string 6</source>
        <translation>3 par corde 6</translation>
    </message>
    <message>
        <source>3 per string 7</source>
        <translation>3 par corde 7</translation>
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
        <translation>Majeure</translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation>Mineure naturelle</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Mineure harmonique</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Mineure mélodique</translation>
    </message>
    <message>
        <source>Pentatonic</source>
        <translation>Pentatonique</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatonique mineure</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Major (Ionian)</source>
        <translation>Majeur (ionien)</translation>
    </message>
    <message>
        <source>Dorian</source>
        <translation>Dorien</translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation>Phrygien</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydien</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydien</translation>
    </message>
    <message>
        <source>Minor (Aeolian)</source>
        <translation>Mineur (éolien)</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrien</translation>
    </message>
    <message>
        <source>Acoustic (nylon)</source>
        <translation>Acoustique (nylon)</translation>
    </message>
    <message>
        <source>Acoustic (steel)</source>
        <translation>Acoustique (acier)</translation>
    </message>
    <message>
        <source>Electric  (jazz)</source>
        <translation>Électrique (jazz)</translation>
    </message>
    <message>
        <source>Electric  (clean)</source>
        <translation>Électrique (clean)</translation>
    </message>
    <message>
        <source>Electric  (muted)</source>
        <translation>Électrique (étouffée)</translation>
    </message>
    <message>
        <source>Overdriven </source>
        <translation>Saturée</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Harmoniques</translation>
    </message>
    <message>
        <source>Open Position</source>
        <translation>Position ouverte</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>No MIDI input: the ALSA sequencer cannot be opened.</source>
        <translation>Pas d&apos;entrée MIDI : le séquenceur ALSA ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>NeckSpeech</name>
    <message>
        <source>%1, frets %2 to %3</source>
        <translation>%1, cases %2 à %3</translation>
    </message>
    <message>
        <source>fret %1 %2 key note</source>
        <translation>case %1 %2 tonique</translation>
    </message>
    <message>
        <source>fret %1 %2</source>
        <translation>case %1 %2</translation>
    </message>
    <message>
        <source>string %1: no notes</source>
        <translation>corde %1 : aucune note</translation>
    </message>
    <message>
        <source>string %1: %2</source>
        <translation>corde %1 : %2</translation>
    </message>
    <message>
        <source>key note</source>
        <translation>tonique</translation>
    </message>
    <message>
        <source>in the scale</source>
        <translation>dans la gamme</translation>
    </message>
    <message>
        <source>not in the scale</source>
        <translation>hors de la gamme</translation>
    </message>
    <message>
        <source>string %1, fret %2: %3, %4, interval %5</source>
        <translation>corde %1, case %2 : %3, %4, intervalle %5</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, marquée</translation>
    </message>
    <message>
        <source>playing string %1, fret %2: %3</source>
        <translation>joue corde %1, case %2 : %3</translation>
    </message>
</context>
<context>
    <name>PassReport</name>
    <message>
        <source>%1 notes: %2 right, %3 wrong, %4 late, %5 early, %6 missed</source>
        <translation>%1 notes : %2 justes, %3 fausses, %4 en retard, %5 en avance, %6 manquées</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>it was written by a newer Modora</source>
        <translation>il a été écrit par un Modora plus récent</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is missing</source>
        <translation>le pilote SQLite de Qt est absent</translation>
    </message>
    <message>
        <source>The practice log %1 could not be read (%2). It has been set aside as %3, and a new practice log has been started.</source>
        <translation>Le journal de pratique %1 n&apos;a pas pu être lu (%2). Il a été mis de côté sous le nom %3, et un nouveau journal de pratique a été commencé.</translation>
    </message>
    <message>
        <source>The practice log %1 cannot be opened (%2). Practice is not logged until Modora starts again.</source>
        <translation>Le journal de pratique %1 ne peut pas être ouvert (%2). La pratique n&apos;est pas enregistrée jusqu&apos;au prochain démarrage de Modora.</translation>
    </message>
    <message>
        <source>The practice log is in use by another program; this practice is kept and written when it is free</source>
        <translation>Un autre programme utilise le journal d&apos;entraînement ; cet entraînement est gardé et écrit dès qu&apos;il sera libre</translation>
    </message>
    <message>
        <source>The practice log %1 cannot be written (%2); this practice is kept and written when it can be.</source>
        <translation>Impossible d&apos;écrire dans le journal d&apos;entraînement %1 (%2) ; cet entraînement est gardé et écrit dès que possible.</translation>
    </message>
    <message>
        <source>%1 is not a practice log (%2). Modora leaves it as it is, and practice is not logged until Modora starts again.</source>
        <translation>%1 n&apos;est pas un journal d&apos;entraînement (%2). Modora le laisse tel quel, et l&apos;entraînement n&apos;est pas noté avant le prochain démarrage de Modora.</translation>
    </message>
    <message>
        <source>it is another program&apos;s database</source>
        <translation>c&apos;est la base de données d&apos;un autre programme</translation>
    </message>
    <message>
        <source>it is another program&apos;s database, with the tables %1</source>
        <translation>c&apos;est la base de données d&apos;un autre programme, avec les tables %1</translation>
    </message>
    <message>
        <source>its tables are not those of its version %1</source>
        <translation>ses tables ne sont pas celles de sa version %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 arpeggio</source>
        <translation>arpège %1</translation>
    </message>
</context>
<context>
    <name>ProgressModule</name>
    <message>
        <source>Cannot use the progress module %1 (%2).</source>
        <translation>Impossible d&apos;utiliser le module de progression %1 (%2).</translation>
    </message>
    <message>
        <source>The progress module is not installed (no %1).</source>
        <translation>Le module de progression n&apos;est pas installé (%1 manque).</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>not a WAV file but a folder or a device</source>
        <translation>pas un fichier WAV mais un dossier ou un périphérique</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>pas un fichier WAV</translation>
    </message>
    <message>
        <source>not a WAV file of PCM or float samples</source>
        <translation>pas un fichier WAV d&apos;échantillons PCM ou à virgule flottante</translation>
    </message>
    <message>
        <source>%1 channels: a recording has 1 to %2</source>
        <translation>%1 canaux : un enregistrement en a de 1 à %2</translation>
    </message>
    <message>
        <source>the sample rate of %1 Hz is not one a recording has (%2 to %3 Hz)</source>
        <translation>aucun enregistrement n&apos;a une fréquence d&apos;échantillonnage de %1 Hz (%2 à %3 Hz)</translation>
    </message>
    <message>
        <source>not a WAV file: no sound data</source>
        <translation>pas un fichier WAV : aucune donnée sonore</translation>
    </message>
</context>
</TS>
