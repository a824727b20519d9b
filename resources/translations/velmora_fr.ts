<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="es">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Comme cet ordinateur</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>Punto para la izquierda  (%1)</source>
        <translation>Point pour la gauche  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda  (%1)</source>
        <translation>Retirer un point à la gauche  (%1)</translation>
    </message>
    <message>
        <source>Punto para la derecha  (%1)</source>
        <translation>Point pour la droite  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha  (%1)</source>
        <translation>Retirer un point à la droite  (%1)</translation>
    </message>
    <message>
        <source>Cambiar saque  (%1)</source>
        <translation>Changer le service  (%1)</translation>
    </message>
    <message>
        <source>Intercambiar lados  (%1)</source>
        <translation>Inverser les côtés  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda  (%1)</source>
        <translation>Temps mort gauche  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha  (%1)</source>
        <translation>Temps mort droite  (%1)</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ajustes…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Base de données des joueurs</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Feuille de rencontre</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connexions et OBS</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ocultar tanteos de los sets</source>
        <translation>Masquer les scores des sets</translation>
    </message>
    <message>
        <source>Mostrar tanteos de los sets</source>
        <translation>Afficher les scores des sets</translation>
    </message>
    <message>
        <source>Ocultar pantalla de partido</source>
        <translation>Masquer l&apos;écran du match</translation>
    </message>
    <message>
        <source>Mostrar pantalla de partido</source>
        <translation>Afficher l&apos;écran du match</translation>
    </message>
    <message>
        <source>Mostrar u ocultar marcador en pantalla</source>
        <translation>Afficher ou masquer le tableau de score à l&apos;écran</translation>
    </message>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>Désactiver la sortie OBS</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>Activer la sortie OBS</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Comme cet ordinateur</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Marcador · funcionan aunque la app esté detrás</source>
        <translation>Tableau de score · fonctionnent même avec l&apos;app en arrière-plan</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Point pour la gauche</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Retirer un point à la gauche</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Point pour la droite</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Retirer un point à la droite</translation>
    </message>
    <message>
        <source>Partido ganado izquierda</source>
        <translation>Match gagné, gauche</translation>
    </message>
    <message>
        <source>Quitar partido izquierda</source>
        <translation>Retirer un match, gauche</translation>
    </message>
    <message>
        <source>Partido ganado derecha</source>
        <translation>Match gagné, droite</translation>
    </message>
    <message>
        <source>Quitar partido derecha</source>
        <translation>Retirer un match, droite</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Changer le service</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Inverser les côtés</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Temps mort gauche</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Temps mort droite</translation>
    </message>
    <message>
        <source>Pantallas</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Marcador en el proyector o la tele</source>
        <translation>Tableau de score sur le projecteur ou la télé</translation>
    </message>
    <message>
        <source>Activar o desactivar la salida OBS</source>
        <translation>Activer ou désactiver la sortie OBS</translation>
    </message>
    <message>
        <source>Tanteos de los sets</source>
        <translation>Scores des sets</translation>
    </message>
    <message>
        <source>Pantalla de partido en OBS</source>
        <translation>Écran du match dans OBS</translation>
    </message>
    <message>
        <source>Ventanas</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Base de données des joueurs</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Feuille de rencontre</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connexions et OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Esta ventana</source>
        <translation>Cette fenêtre</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>El panel de control aún no está disponible.</source>
        <translation>Le panneau de contrôle n&apos;est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>Imagen fija</source>
        <translation>Image fixe</translation>
    </message>
    <message>
        <source>Pase de diapositivas</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>ScoreboardModel</name>
    <message>
        <source>Local</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Visiteur</translation>
    </message>
    <message>
        <source>Jugador Local</source>
        <translation>Joueur domicile</translation>
    </message>
    <message>
        <source>Jugador Visitante</source>
        <translation>Joueur visiteur</translation>
    </message>
</context>
</TS>
