<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
Libre d'utilisation pour l'enseignement et la pratique.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Coché, la lecture accélère d'elle-même : après chaque nombre donné de passages sur les notes à jouer (en montant puis en redescendant), le tempo augmente du palier, jusqu'au tempo maximal. Le curseur et la case BPM suivent. Arrêter termine l'entraînement et rétablit le tempo de départ ; un tempo réglé pendant la lecture devient le point de reprise.</translation>
    </message>
    <message>
        <source>How many beats per minute the tempo rises at each step, 1 to 100.</source>
        <translation>De combien de battements par minute le tempo augmente à chaque palier, de 1 à 100.</translation>
    </message>
    <message>
        <source>How many whole passes through the notes to play (up and back down) are played at each tempo before it rises.</source>
        <translation>Combien de passages complets sur les notes à jouer (en montant puis en redescendant) sont joués à chaque tempo avant qu'il augmente.</translation>
    </message>
    <message>
        <source>The tempo rises no further than this, 40 to 600 beats per minute.</source>
        <translation>Le tempo n'augmente pas au-delà, de 40 à 600 battements par minute.</translation>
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
        <translation>Le nombre de cordes de l'instrument, de 4 à 8.</translation>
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
        <translation>%1 fichiers n'ont pas pu être ouverts :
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
        <translation>Ce n'est pas un fichier de réglages mais un dossier ou un périphérique.</translation>
    </message>
    <message>
        <source>Cannot open this file: %1</source>
        <translation>Impossible d'ouvrir ce fichier : %1</translation>
    </message>
    <message>
        <source>Cannot read this file: %1</source>
        <translation>Impossible de lire ce fichier : %1</translation>
    </message>
    <message>
        <source>%1
Cannot save this file: %2</source>
        <translation>%1
Impossible d'enregistrer ce fichier : %2</translation>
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
        <translation>Type de gamme :</translation>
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
        <translation>Rapide</translation>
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
        <translation>La tonalité : l'une des quinze armures majeures. Chaque note du manche est écrite comme cette tonalité l'écrit.</translation>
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
        <translation>Le mode de la gamme majeure : quelle note de la gamme est dessinée comme tonique. Les notes restent les mêmes. Infos sur la gamme montre aussi un mode autre qu'ionien depuis sa propre tonique, et Affichage &gt; Étiquettes d'intervalles compte les intervalles depuis elle.</translation>
    </message>
    <message>
        <source>Plays the notes from From to To up and back down, over and over, highlighting each note as it sounds.</source>
        <translation>Joue les notes de De à À en montant puis en redescendant, encore et encore, en surlignant chaque note pendant qu'elle sonne.</translation>
    </message>
    <message>
        <source>Stops playing and silences every note.</source>
        <translation>Arrête la lecture et fait taire toutes les notes.</translation>
    </message>
    <message>
        <source>The tempo, from 40 (Slow) to 600 (Fast) beats per minute. It takes effect when you let go of the slider.</source>
        <translation>Le tempo, de 40 (Lent) à 600 (Rapide) battements par minute. Il s'applique quand vous relâchez le curseur.</translation>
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
        <translation>Le son de guitare utilisé pour jouer ; il s'applique dès la note suivante.</translation>
    </message>
    <message>
        <source>The guitar neck: key notes in the key-note shape and colours, the other notes of the pattern in the non-key shape and colours. View &gt; Left-Handed Neck mirrors it, the nut on the right.</source>
        <translation>Le manche de guitare : les toniques dans la forme et les couleurs des toniques, les autres notes du doigté dans celles des autres notes. Affichage &gt; Manche pour gaucher le met en miroir, le sillet à droite.</translation>
    </message>
    <message>
        <source>Error: Can't create timer</source>
        <translation>Erreur : impossible de créer le minuteur</translation>
    </message>
    <message>
        <source>Hide non active scale notes</source>
        <translation>Masquer les notes inactives de la gamme</translation>
    </message>
    <message>
        <source>The key the scale and the neck's notes are spelled in</source>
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
        <translation>Mode d'impression 2</translation>
    </message>
    <message>
        <source>Print mode 3</source>
        <translation>Mode d'impression 3</translation>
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
        <translation>&amp;Rubriques d'aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>What's This?</source>
        <translation>Qu'est-ce que c'est ?</translation>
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
        <translation>Régler l'affichage du manche de guitare</translation>
    </message>
    <message>
        <source>Print the active scale set</source>
        <translation>Imprimer la gamme active</translation>
    </message>
    <message>
        <source>Print preview the active scale set</source>
        <translation>Aperçu de l'impression de la gamme active</translation>
    </message>
    <message>
        <source>Print pattern groups placed and named in the key shown</source>
        <translation>Imprimer les groupes de doigtés placés et nommés dans la tonalité affichée</translation>
    </message>
    <message>
        <source>When checked, a pattern-group printout shows every pattern in the key on screen, placed where the form places it; a pattern that does not fit the neck there is left out. When not checked, the sheet is in G.</source>
        <translation>Coché, une impression de groupe de doigtés montre chaque doigté dans la tonalité affichée, placé là où le formulaire le place ; un doigté qui n'y tient pas sur le manche est omis. Non coché, la feuille est en G.</translation>
    </message>
    <message>
        <source>Print key, scale type, mode and pattern above each neck</source>
        <translation>Imprimer la tonalité, le type de gamme, le mode et le doigté au-dessus de chaque manche</translation>
    </message>
    <message>
        <source>When checked, every printed neck has a line above it naming the key, scale type, mode and pattern, for example "E Major (Ionian), CAGED 3". No neck moves for it.</source>
        <translation>Coché, chaque manche imprimé a au-dessus de lui une ligne nommant la tonalité, le type de gamme, le mode et le doigté, par exemple "E Major (Ionian), CAGED 3". Aucun manche ne se déplace pour autant.</translation>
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
        <translation>Étiquettes d'intervalles</translation>
    </message>
    <message>
        <source>Draw the neck for a left-handed player, the nut on the right</source>
        <translation>Dessiner le manche pour un gaucher, le sillet à droite</translation>
    </message>
    <message>
        <source>Left-Handed Neck: the neck is drawn mirrored, the nut on the right and the frets, fret markers and notes mirrored with it; the strings keep their order and the text reads as usual. Screen, printouts and picture exports follow. Kept in the program's preferences.</source>
        <translation>Manche pour gaucher : le manche est dessiné en miroir, le sillet à droite, les frettes, repères et notes en miroir avec lui ; les cordes gardent leur ordre et le texte se lit normalement. L'écran, les impressions et les exports d'images suivent. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Label every note with its interval from the key note of the shown mode</source>
        <translation>Étiqueter chaque note avec son intervalle depuis la tonique du mode affiché</translation>
    </message>
    <message>
        <source>Interval Labels: every marked note shows its interval from the key note of the shown mode (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), spelled as the scale's own degrees. While on, it takes the place of the Note Display choice of the Configuration dialog on screen, in printouts and exports; the settings file keeps its own choice. Kept in the program's preferences.</source>
        <translation>Étiquettes d'intervalles : chaque note marquée indique son intervalle depuis la tonique du mode affiché (1, b2, 2, b3, 3, 4, #4, b5, 5, b6, 6, b7, 7), nommé d'après les degrés de la gamme. Activées, elles remplacent le choix d'affichage des notes de la boîte Configuration à l'écran, à l'impression et dans les exports ; le fichier de réglages garde son propre choix. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Tuning…</source>
        <translation>Accordage…</translation>
    </message>
    <message>
        <source>Choose the guitar's tuning and number of strings</source>
        <translation>Choisir l'accordage et le nombre de cordes de la guitare</translation>
    </message>
    <message>
        <source>Tuning: the instrument the patterns are placed on, a preset (drop D, DADGAD, open tunings, half or whole step down, 7- and 8-string, bass, baritone) or 4 to 8 strings written note by note from the lowest. The neck shows as many strings, their names at the nut; the patterns keep their position, the strings tuned as in standard keep the standard notes, and playing and every export sound the real pitch. Kept in the program's preferences, not in the settings file.</source>
        <translation>Accordage : l'instrument sur lequel les doigtés sont placés, un préréglage (drop D, DADGAD, accordages ouverts, un demi-ton ou un ton plus bas, 7 et 8 cordes, basse, baryton) ou 4 à 8 cordes écrites note par note depuis la plus grave. Le manche montre autant de cordes, leur nom au sillet ; les doigtés gardent leur position, les cordes accordées comme en standard gardent les notes standard, et la lecture et chaque export sonnent à la hauteur réelle. Conservé dans les préférences du programme, pas dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>Capo…</source>
        <translation>Capodastre…</translation>
    </message>
    <message>
        <source>Put a capo on a fret, or take it off</source>
        <translation>Poser un capodastre sur une case, ou l'enlever</translation>
    </message>
    <message>
        <source>Capo: a capo on fret 1 to 12, or none (0). It is drawn across the neck; every note of a pattern lies at or above it, a note on its fret sounding as the open string, and a pattern that cannot is moved an octave or refused. Kept in the program's preferences, not in the settings file.</source>
        <translation>Capodastre : un capodastre à la case 1 à 12, ou aucun (0). Il est dessiné en travers du manche ; chaque note d'un doigté se trouve à sa case ou au-dessus, une note sur sa case sonnant comme la corde à vide, et un doigté qui ne le permet pas est déplacé d'une octave ou refusé. Conservé dans les préférences du programme, pas dans le fichier de réglages.</translation>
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
        <source>Speed Trainer: sets up a training in which playing gets faster by itself. While it is on, after every given number of passes through the notes to play (up and back down) the tempo rises by the given step, up to the highest tempo; the slider and the BPM box show it rising. Stop ends the training and brings back the tempo it started from. A MIDI export holds the passes up to the highest tempo. Kept in the program's preferences.</source>
        <translation>Entraîneur de tempo : prépare un entraînement où la lecture accélère d'elle-même. Tant qu'il est actif, après chaque nombre donné de passages sur les notes à jouer (en montant puis en redescendant), le tempo augmente du palier donné, jusqu'au tempo maximal ; le curseur et la case BPM montrent la hausse. Arrêter termine l'entraînement et rétablit le tempo de départ. Un export MIDI contient les passages jusqu'au tempo maximal. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Count-In</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Count-In: none, 2 or 4 clicks at the current tempo before the first note after Play, on the General MIDI percussion channel (a side stick). A MIDI export begins with them too. Kept in the program's preferences.</source>
        <translation>Décompte : aucun, 2 ou 4 clics au tempo actuel avant la première note après Lecture, sur le canal de percussions General MIDI (un side stick). Un export MIDI commence aussi par eux. Conservé dans les préférences du programme.</translation>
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
        <source>Click on Every Step: a click (a side stick on the General MIDI percussion channel) sounds with every note played, in time with it; the guitar's notes are unchanged. A MIDI export holds the clicks too. Kept in the program's preferences.</source>
        <translation>Clic à chaque pas : un clic (un side stick sur le canal de percussions General MIDI) sonne avec chaque note jouée, en mesure ; les notes de la guitare ne changent pas. Un export MIDI contient aussi les clics. Conservé dans les préférences du programme.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d'outils</translation>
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
</context>
<context>
    <name>CNeckPanel</name>
    <message>
        <source>Guitar neck</source>
        <translation>Manche de guitare</translation>
    </message>
    <message>
        <source>The guitar neck. With the keyboard: Tab reaches it, the arrow keys move the focus cell over the strings and frets, which says its note, whether it is in the scale and its interval; Enter plays that note.</source>
        <translation>Le manche de guitare. Au clavier : Tab l'atteint, les flèches déplacent la case active sur les cordes et les cases, qui annonce sa note, si elle appartient à la gamme et son intervalle ; Entrée joue cette note.</translation>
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
        <source>Show the &amp;mode's lines</source>
        <translation>Afficher les lignes du &amp;mode</translation>
    </message>
    <message>
        <source>With the Major scale type in a mode other than Ionian, shows below the three lines the mode itself from its own key note: its name, its notes up to its octave, its intervals and its steps. Off, the window shows the three lines of the scale alone.</source>
        <translation>Avec le type de gamme Majeur dans un mode autre qu'ionien, montre sous les trois lignes le mode lui-même depuis sa propre tonique : son nom, ses notes jusqu'à l'octave, ses intervalles et ses écarts. Désactivé, la fenêtre montre seulement les trois lignes de la gamme.</translation>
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
        <translation>Ce doigté n'existe pas pour le type de gamme choisi. Choisissez un doigté commun à toutes les gammes, comme CAGED 1, puis changez de type de gamme</translation>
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
        <translation>Démarrer dans votre dossier de données, $XDG_DATA_HOME/Modora (~/.local/share/Modora), créé avec un default.kvr aux réglages par défaut s'il manque.</translation>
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
        <source>Write OUT (.png .svg .pdf .mid .json .kvr .musicxml) and end. May be given more than once; OUT may hold {key}, {scale}, {mode} and {pattern}.</source>
        <translation>Écrire OUT (.png .svg .pdf .mid .json .kvr .musicxml) et terminer. Peut être donné plusieurs fois ; OUT peut contenir {key}, {scale}, {mode} et {pattern}.</translation>
    </message>
    <message>
        <source>Print the scale's notes, intervals and steps and end.</source>
        <translation>Afficher les notes, intervalles et écarts de la gamme, puis terminer.</translation>
    </message>
    <message>
        <source>Key: C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</source>
        <translation>Tonalité : C G D A E B F# C# F Bb Eb Ab Db Gb Cb.</translation>
    </message>
    <message>
        <source>Scale type: Major, "Natural Minor", "Harmonic Minor", "Melodic Minor", Pentatonic, "Minor Pentatonic", Blues.</source>
        <translation>Type de gamme : Major, "Natural Minor", "Harmonic Minor", "Melodic Minor", Pentatonic, "Minor Pentatonic", Blues.</translation>
    </message>
    <message>
        <source>Mode of the major scale, e.g. Dorian.</source>
        <translation>Mode de la gamme majeure, p. ex. Dorian.</translation>
    </message>
    <message>
        <source>Pattern: "CAGED 1".."CAGED 5", "3 per string 1".."3 per string 7", "Horizontal 1", "Horizontal 2".</source>
        <translation>Doigté : "CAGED 1".."CAGED 5", "3 per string 1".."3 per string 7", "Horizontal 1", "Horizontal 2".</translation>
    </message>
    <message>
        <source>Number of frets, 12 to 24.</source>
        <translation>Nombre de cases, de 12 à 24.</translation>
    </message>
    <message>
        <source>Note labels: names, fingers, none or intervals (each note's interval from the key note of the shown mode: 1, b3, #4 ...).</source>
        <translation>Étiquettes : names, fingers, none ou intervals (l'intervalle de chaque note depuis la tonique du mode affiché : 1, b3, #4 ...).</translation>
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
        <translation>Format de page d'un PDF : A4 ou Letter.</translation>
    </message>
    <message>
        <source>Size factor of a PNG or SVG picture.</source>
        <translation>Facteur de taille d'une image PNG ou SVG.</translation>
    </message>
    <message>
        <source>Key of a pattern-group printout: G (the default) or current, the key chosen (--key).</source>
        <translation>Tonalité d'une impression de groupe de doigtés : G (par défaut) ou current, la tonalité choisie (--key).</translation>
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
        <source>Clicks before the first note: 0, 2 or 4 (playing and MIDI export; General MIDI channel 10).</source>
        <translation>Clics avant la première note : 0, 2 ou 4 (lecture et export MIDI ; canal General MIDI 10).</translation>
    </message>
    <message>
        <source>A click with every note (playing and MIDI export; channel 10).</source>
        <translation>Un clic à chaque note (lecture et export MIDI ; canal 10).</translation>
    </message>
    <message>
        <source>Speed trainer on: the tempo rises by BPM (1 to 100) after every --passes-per-step passes, up to --tempo-max; a MIDI export writes a tempo event at the start of each faster pass.</source>
        <translation>Entraîneur de tempo actif : le tempo augmente de BPM (1 à 100) tous les --passes-per-step passages, jusqu'à --tempo-max ; un export MIDI écrit un événement de tempo au début de chaque passage plus rapide.</translation>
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
        <source>The guitar's tuning: a preset (%1) or 4 to 8 notes with their octaves from the lowest string up, in one argument, e.g. "D2 A2 D3 G3 A3 D4".</source>
        <translation>L'accordage de la guitare : un préréglage (%1) ou 4 à 8 notes avec leur octave depuis la corde la plus grave, en un seul argument, p. ex. "D2 A2 D3 G3 A3 D4".</translation>
    </message>
    <message>
        <source>A capo on fret N, 1 to 12; 0 for none.</source>
        <translation>Un capodastre à la case N, de 1 à 12 ; 0 pour aucun.</translation>
    </message>
    <message>
        <source>MIDI export: N whole passes up and back down, 1 to 999 (default one pass; with the speed trainer, until its highest tempo has had its passes).</source>
        <translation>Export MIDI : N passages complets en montant puis en redescendant, de 1 à 999 (un passage par défaut ; avec l'entraîneur de tempo, jusqu'à ce que son tempo maximal ait eu ses passages).</translation>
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
</TS>