<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="es">
<context>
    <name>AppAppearance</name>
    <message>
        <source>Como este ordenador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Como este ordenador</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcador · funcionan aunque la app esté detrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto para la izquierda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar punto a la izquierda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto para la derecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar punto a la derecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partido ganado izquierda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar partido izquierda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partido ganado derecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar partido derecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambiar saque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercambiar lados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo muerto izquierda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiempo muerto derecha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantallas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcador en el proyector o la tele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activar o desactivar la salida OBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanteos de los sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantalla de partido en OBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventanas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volver al inicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta ventana</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
