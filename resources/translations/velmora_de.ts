<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Wie dieser Computer</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>Punto para la izquierda  (%1)</source>
        <translation>Punkt für links  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda  (%1)</source>
        <translation>Punkt von links abziehen  (%1)</translation>
    </message>
    <message>
        <source>Punto para la derecha  (%1)</source>
        <translation>Punkt für rechts  (%1)</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha  (%1)</source>
        <translation>Punkt von rechts abziehen  (%1)</translation>
    </message>
    <message>
        <source>Cambiar saque  (%1)</source>
        <translation>Aufschlag wechseln  (%1)</translation>
    </message>
    <message>
        <source>Intercambiar lados  (%1)</source>
        <translation>Seiten tauschen  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda  (%1)</source>
        <translation>Auszeit links  (%1)</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha  (%1)</source>
        <translation>Auszeit rechts  (%1)</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ajustes…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Spielerdatenbank</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Verbindungen und OBS</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ocultar tanteos de los sets</source>
        <translation>Satzergebnisse ausblenden</translation>
    </message>
    <message>
        <source>Mostrar tanteos de los sets</source>
        <translation>Satzergebnisse einblenden</translation>
    </message>
    <message>
        <source>Ocultar pantalla de partido</source>
        <translation>Spielbildschirm ausblenden</translation>
    </message>
    <message>
        <source>Mostrar pantalla de partido</source>
        <translation>Spielbildschirm einblenden</translation>
    </message>
    <message>
        <source>Mostrar u ocultar marcador en pantalla</source>
        <translation>Anzeigetafel auf dem Bildschirm ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>OBS-Ausgabe deaktivieren</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>OBS-Ausgabe aktivieren</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Tastaturkürzel</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Como este ordenador</source>
        <translation>Wie dieser Computer</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Marcador · funcionan aunque la app esté detrás</source>
        <translation>Anzeigetafel · funktionieren auch mit der App im Hintergrund</translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation>Punkt für links</translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation>Punkt von links abziehen</translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation>Punkt für rechts</translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation>Punkt von rechts abziehen</translation>
    </message>
    <message>
        <source>Partido ganado izquierda</source>
        <translation>Spielgewinn links</translation>
    </message>
    <message>
        <source>Quitar partido izquierda</source>
        <translation>Spielgewinn links abziehen</translation>
    </message>
    <message>
        <source>Partido ganado derecha</source>
        <translation>Spielgewinn rechts</translation>
    </message>
    <message>
        <source>Quitar partido derecha</source>
        <translation>Spielgewinn rechts abziehen</translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation>Aufschlag wechseln</translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation>Auszeit links</translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation>Auszeit rechts</translation>
    </message>
    <message>
        <source>Pantallas</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Marcador en el proyector o la tele</source>
        <translation>Anzeigetafel auf Beamer oder Fernseher</translation>
    </message>
    <message>
        <source>Activar o desactivar la salida OBS</source>
        <translation>OBS-Ausgabe ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Tanteos de los sets</source>
        <translation>Satzergebnisse</translation>
    </message>
    <message>
        <source>Pantalla de partido en OBS</source>
        <translation>Spielbildschirm in OBS</translation>
    </message>
    <message>
        <source>Ventanas</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Spielerdatenbank</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Verbindungen und OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Esta ventana</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Tastaturkürzel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>El panel de control aún no está disponible.</source>
        <translation>Das Bedienfeld ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>Imagen fija</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Pase de diapositivas</source>
        <translation>Diashow</translation>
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
        <translation>Heim</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Jugador Local</source>
        <translation>Heimspieler</translation>
    </message>
    <message>
        <source>Jugador Visitante</source>
        <translation>Gastspieler</translation>
    </message>
</context>
</TS>
