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
    <name>ContentView</name>
    <message>
        <source>El panel de control aún no está disponible.</source>
        <translation>Das Bedienfeld ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>EditSetSheet</name>
    <message>
        <source>Corregir set %1</source>
        <translation>Satz %1 korrigieren</translation>
    </message>
    <message>
        <source>Pon el tanteo final de este set. El marcador, OBS, la pantalla y el acta se actualizan solos.</source>
        <translation>Gib den Endstand dieses Satzes ein. Anzeigetafel, OBS, Bildschirm und Spielbericht aktualisieren sich von selbst.</translation>
    </message>
    <message>
        <source>Puntos de la izquierda</source>
        <translation>Punkte links</translation>
    </message>
    <message>
        <source>Puntos de la derecha</source>
        <translation>Punkte rechts</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar nada</source>
        <translation>Schließen, ohne etwas zu ändern</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Guardar el nuevo tanteo de este set</source>
        <translation>Den neuen Stand dieses Satzes speichern</translation>
    </message>
</context>
<context>
    <name>Gender</name>
    <message>
        <source>Masculino</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Femenino</source>
        <translation>Weiblich</translation>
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
    <name>MainDashboardView</name>
    <message>
        <source>¿Qué vas a jugar hoy?</source>
        <translation>Was spielst du heute?</translation>
    </message>
    <message>
        <source>Elige cómo empezar. El marcador, OBS y el móvil se conectan solos.</source>
        <translation>Wähle, wie du anfängst. Anzeigetafel, OBS und Handy verbinden sich von selbst.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Schnelles Spiel</translation>
    </message>
    <message>
        <source>Individual o dobles, un partido suelto</source>
        <translation>Einzel oder Doppel, ein einzelnes Spiel</translation>
    </message>
    <message>
        <source>Empieza un partido suelto, individual o de dobles (Ctrl+N)</source>
        <translation>Startet ein einzelnes Spiel, Einzel oder Doppel (Strg+N)</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Ganze Begegnung</translation>
    </message>
    <message>
        <source>Por equipos: 6 partidos, acta y dobles</source>
        <translation>Mannschaften: 6 Spiele, Spielbericht und Doppel</translation>
    </message>
    <message>
        <source>Empieza un encuentro por equipos de 6 partidos (Ctrl+Mayús+N)</source>
        <translation>Startet eine Mannschaftsbegegnung mit 6 Spielen (Strg+Umschalt+N)</translation>
    </message>
    <message>
        <source>Seguir donde lo dejé</source>
        <translation>Letzte Begegnung fortsetzen</translation>
    </message>
    <message>
        <source>Recupera el último encuentro guardado</source>
        <translation>Holt die zuletzt gespeicherte Begegnung zurück</translation>
    </message>
    <message>
        <source>Continúa el encuentro que quedó guardado la última vez (Ctrl+R)</source>
        <translation>Setzt die beim letzten Mal gespeicherte Begegnung fort (Strg+R)</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Marcador en pantalla</source>
        <translation>Anzeigetafel auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Abre la ventana del marcador en el proyector o la tele</source>
        <translation>Öffnet das Fenster der Anzeigetafel auf dem Beamer oder Fernseher</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Base de datos de jugadores: categorías, estatus e importación desde Excel</source>
        <translation>Spielerdatenbank: Kategorien, Status und Import aus Excel</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Wappen</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos</source>
        <translation>Die Wappen beider Mannschaften laden</translation>
    </message>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Verbindungen und OBS</translation>
    </message>
    <message>
        <source>Enlaces para OBS, código del mando y QR del móvil</source>
        <translation>Links für OBS, Fernbedienungscode und Handy-QR</translation>
    </message>
    <message>
        <source>Diseño y colores</source>
        <translation>Design und Farben</translation>
    </message>
    <message>
        <source>Modelos y colores del overlay de OBS y del marcador del proyector</source>
        <translation>Vorlagen und Farben des OBS-Overlays und der Beamer-Anzeigetafel</translation>
    </message>
    <message>
        <source>Todos los atajos:</source>
        <translation>Alle Tastenkürzel:</translation>
    </message>
</context>
<context>
    <name>MatchSheetDocument</name>
    <message>
        <source>Acta del partido celebrado en</source>
        <translation>Begegnung ausgetragen in</translation>
    </message>
    <message>
        <source>el día</source>
        <translation>am</translation>
    </message>
    <message>
        <source>de</source>
        <translation>/</translation>
    </message>
    <message>
        <source>a las</source>
        <translation>um</translation>
    </message>
    <message>
        <source>horas.</source>
        <translation>Uhr.</translation>
    </message>
    <message>
        <source>Local de juego</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>Competición</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>J.</source>
        <translation>Sp.</translation>
    </message>
    <message>
        <source>Equipo Local:</source>
        <translation>Heimmannschaft:</translation>
    </message>
    <message>
        <source>Equipo Visitante:</source>
        <translation>Gastmannschaft:</translation>
    </message>
    <message>
        <source>Delegado Visitante:</source>
        <translation>Delegierter Gast:</translation>
    </message>
    <message>
        <source>Delegado Local:</source>
        <translation>Delegierter Heim:</translation>
    </message>
    <message>
        <source>Entrenador Visitante:</source>
        <translation>Trainer Gast:</translation>
    </message>
    <message>
        <source>Entrenador Local:</source>
        <translation>Trainer Heim:</translation>
    </message>
    <message>
        <source>Reserva Vis. 1:</source>
        <translation>Ersatz Gast 1:</translation>
    </message>
    <message>
        <source>Reserva Loc. 1:</source>
        <translation>Ersatz Heim 1:</translation>
    </message>
    <message>
        <source>Reserva Vis. 2:</source>
        <translation>Ersatz Gast 2:</translation>
    </message>
    <message>
        <source>Reserva Loc. 2:</source>
        <translation>Ersatz Heim 2:</translation>
    </message>
    <message>
        <source>Árbitro Principal:</source>
        <translation>Hauptschiedsrichter:</translation>
    </message>
    <message>
        <source>Árbitro Asistente:</source>
        <translation>Schiedsrichterassistent:</translation>
    </message>
    <message>
        <source>GANADOR:</source>
        <translation>SIEGER:</translation>
    </message>
    <message>
        <source>RESULTADO GENERAL (ABC/XYZ):</source>
        <translation>GESAMTERGEBNIS (ABC/XYZ):</translation>
    </message>
    <message>
        <source>JUEGOS (ABC/XYZ):</source>
        <translation>SÄTZE (ABC/XYZ):</translation>
    </message>
    <message>
        <source>FIRMA DEL ÁRBITRO/S:</source>
        <translation>UNTERSCHRIFT SCHIEDSRICHTER:</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO GANADOR:</source>
        <translation>UNTERSCHRIFT SIEGERMANNSCHAFT:</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO PERDEDOR:</source>
        <translation>UNTERSCHRIFT VERLIERERMANNSCHAFT:</translation>
    </message>
    <message>
        <source>ACTA PROTESTADA POR:</source>
        <translation>BERICHT ANGEFOCHTEN VON:</translation>
    </message>
    <message>
        <source>ACTA DEL ENCUENTRO</source>
        <translation>SPIELBERICHT</translation>
    </message>
    <message>
        <source>TEMPORADA %1</source>
        <extracomment>Acta: temporada; %1 es la temporada, p. ej. 2024/2025</extracomment>
        <translation>SAISON %1</translation>
    </message>
    <message>
        <source>Lic:</source>
        <translation>Liz.:</translation>
    </message>
    <message>
        <source>J%1</source>
        <extracomment>Acta: columna del juego (set) número N</extracomment>
        <translation>S%1</translation>
    </message>
    <message>
        <source>JUEG.</source>
        <extracomment>Acta: columna de juegos (sets) ganados</extracomment>
        <translation>SÄTZE</translation>
    </message>
    <message>
        <source>TOT.</source>
        <extracomment>Acta: columna del resultado acumulado</extracomment>
        <translation>GES.</translation>
    </message>
</context>
<context>
    <name>MatchSheetInfo</name>
    <message>
        <source>ciudad</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>local de juego</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>competición</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>temporada</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>entrenador ABC</source>
        <translation>Trainer ABC</translation>
    </message>
    <message>
        <source>entrenador XYZ</source>
        <translation>Trainer XYZ</translation>
    </message>
    <message>
        <source>árbitro principal</source>
        <translation>Hauptschiedsrichter</translation>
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
    <name>OverlayModeControlView</name>
    <message>
        <source>Desactivar salida OBS</source>
        <translation>OBS-Ausgabe ausschalten</translation>
    </message>
    <message>
        <source>Activar salida OBS</source>
        <translation>OBS-Ausgabe einschalten</translation>
    </message>
    <message>
        <source>Cerrar presentación</source>
        <translation>Präsentation schließen</translation>
    </message>
    <message>
        <source>Pantalla de presentación</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Quitar publi</source>
        <translation>Werbung ausblenden</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Werbung</translation>
    </message>
    <message>
        <source>Salida OBS activa</source>
        <translation>OBS-Ausgabe aktiv</translation>
    </message>
    <message>
        <source>Salida OBS desactivada</source>
        <translation>OBS-Ausgabe aus</translation>
    </message>
    <message>
        <source>SALIDA OBS / OVERLAY</source>
        <translation>OBS-AUSGABE / OVERLAY</translation>
    </message>
    <message>
        <source>Activa o corta lo que se envía al overlay de OBS</source>
        <translation>Schaltet ein oder unterbricht, was an das OBS-Overlay geht</translation>
    </message>
    <message>
        <source>Muestra en OBS la pantalla de presentación (se edita con Editar…)</source>
        <translation>Zeigt den Präsentationsbildschirm in OBS (bearbeiten mit Bearbeiten…)</translation>
    </message>
    <message>
        <source>Nombre del evento</source>
        <translation>Name der Veranstaltung</translation>
    </message>
    <message>
        <source>Nombre del evento en la pantalla de presentación</source>
        <translation>Name der Veranstaltung auf dem Präsentationsbildschirm</translation>
    </message>
    <message>
        <source>Editar…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Logo, fecha y lugar, hora, ronda, color y diseño de la presentación</source>
        <translation>Logo, Datum und Ort, Uhrzeit, Runde, Farbe und Design der Präsentation</translation>
    </message>
</context>
<context>
    <name>OverlayOutputSwitches</name>
    <message>
        <source>Añade imágenes al pase con Editar, en la miniatura Multimedia</source>
        <translation>Füge der Diashow mit Bearbeiten in der Vorschau Medien Bilder hinzu</translation>
    </message>
    <message>
        <source>Con la pantalla de presentación puesta no se pone la publi, para que no se monten</source>
        <translation>Während des Präsentationsbildschirms keine Werbung, damit sich nichts überlagert</translation>
    </message>
    <message>
        <source>Pone tus imágenes en OBS, junto a los datos que haya en pantalla</source>
        <translation>Zeigt deine Bilder in OBS, neben dem, was gerade zu sehen ist</translation>
    </message>
</context>
<context>
    <name>PanelFlow</name>
    <message>
        <source>Quitar publi</source>
        <translation>Werbung aus</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Werbung</translation>
    </message>
    <message>
        <source>Cambia qué equipo juega con las letras ABC y cuál con XYZ</source>
        <translation>Legt fest, welches Team mit den Buchstaben ABC und welches mit XYZ spielt</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>jugadores</source>
        <translation>einsetzen</translation>
    </message>
    <message>
        <source>Pone en el marcador los jugadores que tocan según el orden oficial. El partido se empieza con Calentamiento</source>
        <translation>Setzt die laut offizieller Reihenfolge anstehenden Spieler auf die Anzeige. Das Spiel beginnt mit Einspielen</translation>
    </message>
    <message>
        <source>Partido iniciado</source>
        <translation>Spiel gestartet</translation>
    </message>
    <message>
        <source>Iniciar partido</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Empieza el partido rápido con los nombres introducidos</source>
        <translation>Startet das schnelle Spiel mit den eingegebenen Namen</translation>
    </message>
    <message>
        <source>Nuevo encuentro</source>
        <translation>Neue Begegnung</translation>
    </message>
    <message>
        <source>Borra los jugadores y prepara un encuentro nuevo</source>
        <translation>Löscht die Spieler und bereitet eine neue Begegnung vor</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Ändert von Hand, welcher Spieler Aufschlag hat</translation>
    </message>
    <message>
        <source>Cambiar lados</source>
        <translation>Seiten wechseln</translation>
    </message>
    <message>
        <source>Intercambia el lado de los jugadores en el marcador (%1)</source>
        <translation>Tauscht die Seiten der Spieler auf der Anzeige (%1)</translation>
    </message>
    <message>
        <source>Empezar set  %1</source>
        <translation>Satz starten  %1</translation>
    </message>
    <message>
        <source>Empezar set</source>
        <translation>Satz starten</translation>
    </message>
    <message>
        <source>Empieza ya el siguiente set y corta el minuto de descanso</source>
        <translation>Startet den nächsten Satz sofort und beendet die Minute Pause</translation>
    </message>
    <message>
        <source>Se activa cuando se confirma un set</source>
        <translation>Wird aktiv, wenn ein Satz bestätigt ist</translation>
    </message>
    <message>
        <source>Comenzar partido</source>
        <translation>Spiel beginnen</translation>
    </message>
    <message>
        <source>Calentamiento</source>
        <translation>Einspielen</translation>
    </message>
    <message>
        <source>Quita la presentación y empieza el partido: preguntará quién saca</source>
        <translation>Blendet die Vorstellung aus und beginnt das Spiel: Es wird gefragt, wer aufschlägt</translation>
    </message>
    <message>
        <source>Presenta en OBS a los jugadores del siguiente partido mientras calientan</source>
        <translation>Stellt in OBS die Spieler des nächsten Spiels vor, während sie sich einspielen</translation>
    </message>
    <message>
        <source>Se activa cuando hay un partido preparado o acaba de terminar uno</source>
        <translation>Wird aktiv, wenn ein Spiel bereitsteht oder gerade eines zu Ende ist</translation>
    </message>
    <message>
        <source>Fin de partido</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Fin de set</source>
        <translation>Satzende</translation>
    </message>
    <message>
        <source>Pulsa confirmar partido para guardar el resultado o cancelar para deshacer el último punto.</source>
        <translation>Drücke „Spiel bestätigen“, um das Ergebnis zu speichern, oder „Abbrechen“, um den letzten Punkt rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Pulsa continuar para empezar el siguiente set o cancelar para deshacer el último punto.</source>
        <translation>Drücke „Weiter“, um den nächsten Satz zu beginnen, oder „Abbrechen“, um den letzten Punkt rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Confirmar partido</source>
        <translation>Spiel bestätigen</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Jugador izquierda</source>
        <translation>Linker Spieler</translation>
    </message>
    <message>
        <source>Jugador derecha</source>
        <translation>Rechter Spieler</translation>
    </message>
    <message>
        <source>Gana %1</source>
        <translation>%1 gewinnt</translation>
    </message>
    <message>
        <source>Partido finalizado. ¿Qué quieres hacer ahora?</source>
        <translation>Spiel beendet. Was möchtest du jetzt tun?</translation>
    </message>
    <message>
        <source>Mantener nombres y jugar otro</source>
        <translation>Namen behalten und noch eins spielen</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Empate 3-3</source>
        <translation>Unentschieden 3:3</translation>
    </message>
    <message>
        <source>El encuentro ha terminado 3-3. ¿Quieres jugar un partido de dobles de desempate?</source>
        <translation>Die Begegnung endete 3:3. Möchtest du ein entscheidendes Doppel spielen?</translation>
    </message>
    <message>
        <source>Jugar dobles</source>
        <translation>Doppel spielen</translation>
    </message>
    <message>
        <source>Cerrar encuentro así</source>
        <translation>Begegnung so beenden</translation>
    </message>
    <message>
        <source>el encuentro</source>
        <translation>die Begegnung</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Hay una sesión guardada</source>
        <translation>Es gibt eine gespeicherte Sitzung</translation>
    </message>
    <message>
        <source>Si continúas, se borrará el encuentro guardado. Para recuperarlo, pulsa Cancelar y después «Seguir donde lo dejé».</source>
        <translation>Wenn du fortfährst, wird die gespeicherte Begegnung gelöscht. Um sie wiederherzustellen, klicke auf Abbrechen und dann auf „Dort weitermachen, wo ich aufgehört habe“.</translation>
    </message>
    <message>
        <source>Eliminar y continuar</source>
        <translation>Löschen und fortfahren</translation>
    </message>
    <message>
        <source>Pulsa Calentamiento y luego Comenzar partido</source>
        <translation>Drücke Einspielen und dann Spiel beginnen</translation>
    </message>
    <message>
        <source>Pulsa Iniciar partido</source>
        <translation>Drücke Spiel starten</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Schnelles Spiel</translation>
    </message>
    <message>
        <source>Encuentro</source>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear el marcador?</source>
        <translation>Möchtest du den Spielstand wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Los puntos del set en juego vuelven a 0-0. Los sets ganados se mantienen.</source>
        <translation>Die Punkte des laufenden Satzes gehen auf 0:0 zurück. Gewonnene Sätze bleiben erhalten.</translation>
    </message>
    <message>
        <source>Resetear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear los sets?</source>
        <translation>Möchtest du die Sätze wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Se borrarán los sets y los puntos y el partido empezará de nuevo con los mismos jugadores. No se puede deshacer.</source>
        <translation>Sätze und Punkte werden gelöscht und das Spiel beginnt mit denselben Spielern von vorn. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>¿Seguro que quieres borrar tarjetas y tiempos muertos?</source>
        <translation>Möchtest du Karten und Auszeiten wirklich löschen?</translation>
    </message>
    <message>
        <source>Se quitarán las tarjetas y los tiempos muertos de los dos jugadores.</source>
        <translation>Die Karten und Auszeiten beider Spieler werden entfernt.</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Abrir el mando del partido rápido en el navegador de este ordenador</source>
        <translation>Die Fernbedienung des schnellen Spiels im Browser dieses Computers öffnen</translation>
    </message>
    <message>
        <source>Abrir el mando del encuentro en el navegador de este ordenador</source>
        <translation>Die Fernbedienung der Begegnung im Browser dieses Computers öffnen</translation>
    </message>
    <message>
        <source>¿Seguro que quieres reiniciar el encuentro?</source>
        <translation>Möchtest du die Begegnung wirklich neu beginnen?</translation>
    </message>
    <message>
        <source>Se borrarán todos los jugadores y se volverá a preparar el encuentro.</source>
        <translation>Alle Spieler werden gelöscht und die Begegnung wird neu vorbereitet.</translation>
    </message>
    <message>
        <source>Sí, reiniciar</source>
        <translation>Ja, neu beginnen</translation>
    </message>
    <message>
        <source>Faltan jugadores</source>
        <translation>Spieler fehlen</translation>
    </message>
    <message>
        <source>Debes rellenar los jugadores del partido antes de comenzar.</source>
        <translation>Trage die Spieler des Spiels ein, bevor du beginnst.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Este ordenador</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Ganze Begegnung</translation>
    </message>
</context>
<context>
    <name>PlayerCSV</name>
    <message>
        <source>LIC.</source>
        <extracomment>Título de columna del Excel de jugadores: número de licencia</extracomment>
        <translation>LIZENZ</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>MARCADOR</source>
        <extracomment>Título de columna del Excel de jugadores: nombre corto en el marcador</extracomment>
        <translation>ANZEIGENAME</translation>
    </message>
    <message>
        <source>CATEGORÍA</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>SEXO</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>GESCHLECHT</translation>
    </message>
    <message>
        <source>ESTATUS</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>CLUB</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>VEREIN</translation>
    </message>
    <message>
        <source>Mi club</source>
        <translation>Mein Verein</translation>
    </message>
    <message>
        <source>No se ha podido leer el archivo. Guárdalo desde Excel como &quot;CSV UTF-8&quot; o &quot;CSV (delimitado por comas)&quot;.</source>
        <translation>Die Datei konnte nicht gelesen werden. Speichern Sie sie in Excel als „CSV UTF-8“ oder „CSV (Trennzeichen-getrennt)“.</translation>
    </message>
    <message>
        <source>No se encuentra la columna del nombre. La primera fila tiene que llevar los títulos (por ejemplo LIC., NOMBRE, CATEGORÍA, ESTATUS).</source>
        <translation>Die Namensspalte wurde nicht gefunden. Die erste Zeile muss die Spaltentitel enthalten (zum Beispiel LIZENZ, NAME, KATEGORIE, STATUS).</translation>
    </message>
    <message>
        <source>sin nombre</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
</context>
<context>
    <name>PlayerCategory</name>
    <message>
        <source>Benjamín</source>
        <translation>U11</translation>
    </message>
    <message>
        <source>Alevín</source>
        <translation>U13</translation>
    </message>
    <message>
        <source>Infantil</source>
        <translation>U15</translation>
    </message>
    <message>
        <source>Juvenil</source>
        <translation>U19</translation>
    </message>
    <message>
        <source>Sub-21</source>
        <translation>U21</translation>
    </message>
    <message>
        <source>Sénior</source>
        <translation>Erwachsene</translation>
    </message>
    <message>
        <source>Veterano +40</source>
        <translation>Senioren Ü40</translation>
    </message>
    <message>
        <source>Veterano +50</source>
        <translation>Senioren Ü50</translation>
    </message>
    <message>
        <source>Veterano +60</source>
        <translation>Senioren Ü60</translation>
    </message>
    <message>
        <source>Veterano +65</source>
        <translation>Senioren Ü65</translation>
    </message>
    <message>
        <source>Veterano +70</source>
        <translation>Senioren Ü70</translation>
    </message>
    <message>
        <source>Veterano +75</source>
        <translation>Senioren Ü75</translation>
    </message>
    <message>
        <source>Sin categoría</source>
        <translation>Ohne Kategorie</translation>
    </message>
</context>
<context>
    <name>PlayerStatus</name>
    <message>
        <source>Superdivisión masculina</source>
        <translation>Superliga Herren</translation>
    </message>
    <message>
        <source>Superdivisión femenina</source>
        <translation>Superliga Damen</translation>
    </message>
    <message>
        <source>División de Honor masculina</source>
        <translation>Ehrendivision Herren</translation>
    </message>
    <message>
        <source>División de Honor femenina</source>
        <translation>Ehrendivision Damen</translation>
    </message>
    <message>
        <source>Primera División masculina</source>
        <translation>Erste Division Herren</translation>
    </message>
    <message>
        <source>Primera División femenina</source>
        <translation>Erste Division Damen</translation>
    </message>
    <message>
        <source>Segunda División masculina</source>
        <translation>Zweite Division Herren</translation>
    </message>
    <message>
        <source>Segunda División femenina</source>
        <translation>Zweite Division Damen</translation>
    </message>
    <message>
        <source>OTROS</source>
        <translation>ANDERE</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>QuickMatchSettings</name>
    <message>
        <source>Dobles · %1 puntos · al mejor de %2</source>
        <translation>Doppel · %1 Punkte · Best of %2</translation>
    </message>
    <message>
        <source>Individual · %1 puntos · al mejor de %2</source>
        <translation>Einzel · %1 Punkte · Best of %2</translation>
    </message>
</context>
<context>
    <name>QuickMatchSetupView</name>
    <message>
        <source>Partido rápido</source>
        <translation>Schnelles Spiel</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Puntos por set</source>
        <translation>Punkte pro Satz</translation>
    </message>
    <message>
        <source>Al mejor de</source>
        <translation>Best of</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Einzel</translation>
    </message>
    <message>
        <source>Dobles</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 Satz</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 Sätze</translation>
    </message>
    <message>
        <source>Lo de siempre</source>
        <translation>Wie immer</translation>
    </message>
    <message>
        <source>Individual, 11 puntos y al mejor de 5 sets</source>
        <translation>Einzel, 11 Punkte, Best of 5 Sätze</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar sin empezar ningún partido</source>
        <translation>Schließen, ohne ein Spiel zu starten</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Empezar el partido con esta configuración (Intro)</source>
        <translation>Das Spiel mit diesen Einstellungen starten (Eingabe)</translation>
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
<context>
    <name>ScreenOutputControlView</name>
    <message>
        <source>Cerrar pantalla</source>
        <translation>Bildschirm schließen</translation>
    </message>
    <message>
        <source>Mostrar en pantalla</source>
        <translation>Auf dem Bildschirm zeigen</translation>
    </message>
    <message>
        <source>Ocultar miniaturas</source>
        <translation>Vorschauen ausblenden</translation>
    </message>
    <message>
        <source>Mostrar miniaturas</source>
        <translation>Vorschauen einblenden</translation>
    </message>
    <message>
        <source>Salida en pantalla activa</source>
        <translation>Bildschirmausgabe aktiv</translation>
    </message>
    <message>
        <source>Salida en pantalla desactivada</source>
        <translation>Bildschirmausgabe aus</translation>
    </message>
    <message>
        <source>SALIDA EN PANTALLA</source>
        <translation>BILDSCHIRMAUSGABE</translation>
    </message>
    <message>
        <source>Abre o cierra la ventana del marcador en la pantalla o proyector</source>
        <translation>Öffnet oder schließt das Fenster der Anzeigetafel auf dem Bildschirm oder Beamer</translation>
    </message>
    <message>
        <source>Muestra u oculta las vistas previas de los marcadores</source>
        <translation>Zeigt oder verbirgt die Vorschauen der Anzeigetafeln</translation>
    </message>
    <message>
        <source>Mostrar ayuda de los botones</source>
        <translation>Hilfe zu den Schaltflächen zeigen</translation>
    </message>
    <message>
        <source>Enseña u oculta el texto que sale al dejar el ratón sobre un botón</source>
        <translation>Zeigt oder verbirgt den Text, der erscheint, wenn die Maus auf einer Schaltfläche verweilt</translation>
    </message>
    <message>
        <source>Mostrar avisos de punto de set y de partido</source>
        <translation>Satzball- und Matchball-Hinweise zeigen</translation>
    </message>
    <message>
        <source>Enseña u oculta en la pantalla el aviso de punto de set, de partido o de encuentro</source>
        <translation>Zeigt oder verbirgt auf dem Bildschirm den Hinweis auf Satz-, Match- oder Begegnungsball</translation>
    </message>
</context>
<context>
    <name>SetEditCheck</name>
    <message>
        <source>Ese set ya no existe.</source>
        <translation>Diesen Satz gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Confirma o cancela el set que acaba de terminar antes de corregir otro.</source>
        <translation>Bestätige oder verwirf den gerade beendeten Satz, bevor du einen anderen korrigierst.</translation>
    </message>
    <message>
        <source>Con ese resultado el partido habría terminado antes del último set.</source>
        <translation>Mit diesem Ergebnis wäre das Spiel vor dem letzten Satz zu Ende gewesen.</translation>
    </message>
    <message>
        <source>Ese cambio modificaría quién gana el partido. De momento no se puede hacer desde aquí.</source>
        <translation>Diese Änderung würde den Sieger des Spiels ändern. Das geht hier vorerst nicht.</translation>
    </message>
    <message>
        <source>Resultado no válido: un set se gana al llegar a %1 puntos con 2 de ventaja.</source>
        <translation>Ungültiges Ergebnis: Ein Satz ist gewonnen, wenn %1 Punkte mit 2 Punkten Vorsprung erreicht sind.</translation>
    </message>
</context>
</TS>
