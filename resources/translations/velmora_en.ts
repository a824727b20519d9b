<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Same as this computer</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Dark</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>Punto para la izquierda  (%1)</source>
        <translation>Point for the left  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda  (%1)</source>
        <translation>Remove point from the left  (%1)</translation>
    </message>
    <message>
        <source>Punto para la derecha  (%1)</source>
        <translation>Point for the right  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha  (%1)</source>
        <translation>Remove point from the right  (%1)</translation>
    </message>
    <message>
        <source>Cambiar saque  (%1)</source>
        <translation>Change server  (%1)</translation>
    </message>
    <message>
        <source>Intercambiar lados  (%1)</source>
        <translation>Swap sides  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda  (%1)</source>
        <translation>Timeout left  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha  (%1)</source>
        <translation>Timeout right  (%1)</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ajustes…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Back to home</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Player database</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connections and OBS</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ocultar tanteos de los sets</source>
        <translation>Hide set scores</translation>
    </message>
    <message>
        <source>Mostrar tanteos de los sets</source>
        <translation>Show set scores</translation>
    </message>
    <message>
        <source>Ocultar pantalla de partido</source>
        <translation>Hide match screen</translation>
    </message>
    <message>
        <source>Mostrar pantalla de partido</source>
        <translation>Show match screen</translation>
    </message>
    <message>
        <source>Mostrar u ocultar marcador en pantalla</source>
        <translation>Show or hide the scoreboard on screen</translation>
    </message>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>Turn off OBS output</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>Turn on OBS output</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Same as this computer</translation>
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
        <translation>Scoreboard · work even with the app in the background</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Point for the left</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Remove point from the left</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Point for the right</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Remove point from the right</translation>
    </message>
    <message>
        <source>Partido ganado izquierda</source>
        <translation>Match won, left</translation>
    </message>
    <message>
        <source>Quitar partido izquierda</source>
        <translation>Remove match, left</translation>
    </message>
    <message>
        <source>Partido ganado derecha</source>
        <translation>Match won, right</translation>
    </message>
    <message>
        <source>Quitar partido derecha</source>
        <translation>Remove match, right</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Change server</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Swap sides</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Timeout left</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Timeout right</translation>
    </message>
    <message>
        <source>Pantallas</source>
        <translation>Screens</translation>
    </message>
    <message>
        <source>Marcador en el proyector o la tele</source>
        <translation>Scoreboard on the projector or TV</translation>
    </message>
    <message>
        <source>Activar o desactivar la salida OBS</source>
        <translation>Turn the OBS output on or off</translation>
    </message>
    <message>
        <source>Tanteos de los sets</source>
        <translation>Set scores</translation>
    </message>
    <message>
        <source>Pantalla de partido en OBS</source>
        <translation>Match screen in OBS</translation>
    </message>
    <message>
        <source>Ventanas</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Back to home</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Player database</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connections and OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Esta ventana</source>
        <translation>This window</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>El panel de control aún no está disponible.</source>
        <translation>The control panel is not available yet.</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>Imagen fija</source>
        <translation>Still image</translation>
    </message>
    <message>
        <source>Pase de diapositivas</source>
        <translation>Slideshow</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>ScoreboardModel</name>
    <message>
        <source>Local</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Jugador Local</source>
        <translation>Home player</translation>
    </message>
    <message>
        <source>Jugador Visitante</source>
        <translation>Away player</translation>
    </message>
</context>
</TS>
