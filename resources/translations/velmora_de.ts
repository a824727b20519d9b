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
    <name>BottomBar</name>
    <message>
        <source>Resetear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Pone los puntos del set actual a cero</source>
        <translation>Setzt die Punkte des laufenden Satzes auf null</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Borra los sets ganados y empieza el partido de nuevo</source>
        <translation>Löscht die gewonnenen Sätze und beginnt das Spiel von vorn</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Tarjetas</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Quita las tarjetas amarillas y rojas de los dos jugadores</source>
        <translation>Entfernt die gelben und roten Karten beider Spieler</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Wappen</translation>
    </message>
    <message>
        <source>Equipos</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos (también arrastrándolos)</source>
        <translation>Die Wappen beider Teams laden (auch per Ziehen und Ablegen)</translation>
    </message>
    <message>
        <source>Mando</source>
        <translation>Fernbedienung</translation>
    </message>
    <message>
        <source>En el navegador</source>
        <translation>Im Browser</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Muestra u oculta la pantalla de intermedio de partido</source>
        <translation>Blendet den Spielergebnis-Bildschirm ein oder aus</translation>
    </message>
    <message>
        <source>Mostrar u ocultar intermedio de partido</source>
        <translation>Spielergebnis-Bildschirm ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Muestra u oculta los parciales de cada set en el marcador</source>
        <translation>Blendet die Ergebnisse der einzelnen Sätze auf der Anzeige ein oder aus</translation>
    </message>
    <message>
        <source>Mostrar u ocultar sets en pantalla</source>
        <translation>Sätze auf dem Bildschirm ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>CardsRow</name>
    <message>
        <source>Sin tarjetas</source>
        <translation>Keine Karten</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Verbindungen und OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Spielerdatenbank</translation>
    </message>
    <message>
        <source>Elegir jugadores</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>Corregir set %1</source>
        <translation>Satz %1 korrigieren</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Parejas del dobles</source>
        <translation>Doppelpaare</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Wappen</translation>
    </message>
    <message>
        <source>Biblioteca multimedia</source>
        <translation>Medienbibliothek</translation>
    </message>
</context>
<context>
    <name>DesignRowStandIn</name>
    <message>
        <source>Pantallas y diseño</source>
        <translation>Bildschirme und Design</translation>
    </message>
    <message>
        <source>La vista previa del marcador y los diseños se eligen aquí en una próxima versión.</source>
        <translation>Die Vorschau der Anzeige und die Designs werden hier in einer kommenden Version gewählt.</translation>
    </message>
</context>
<context>
    <name>EncounterFinishedPopup</name>
    <message>
        <source>Fin del encuentro</source>
        <translation>Ende der Begegnung</translation>
    </message>
    <message>
        <source>Ha ganado</source>
        <translation>Gewonnen hat</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>FirstServiceSheet</name>
    <message>
        <source>Comenzar partido</source>
        <translation>Spiel beginnen</translation>
    </message>
    <message>
        <source>¿Quién tiene el primer servicio?</source>
        <translation>Wer hat den ersten Aufschlag?</translation>
    </message>
    <message>
        <source>Saca izquierda</source>
        <translation>Links schlägt auf</translation>
    </message>
    <message>
        <source>Saca derecha</source>
        <translation>Rechts schlägt auf</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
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
    <name>HomeStandIn</name>
    <message>
        <source>Marcador de tenis de mesa</source>
        <translation>Tischtennis-Anzeigetafel</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Schnelles Spiel</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Ganze Begegnung</translation>
    </message>
    <message>
        <source>Seguir donde lo dejé</source>
        <translation>Dort weitermachen, wo ich aufgehört habe</translation>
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
    <name>PanelToolbar</name>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Guarda la sesión y vuelve a la pantalla de inicio (Ctrl+[)</source>
        <translation>Speichert die Sitzung und kehrt zum Startbildschirm zurück (Strg+[)</translation>
    </message>
    <message>
        <source>Conectar móvil</source>
        <translation>Handy verbinden</translation>
    </message>
    <message>
        <source>QR para llevar el marcador desde el móvil o la tablet</source>
        <translation>QR-Code, um den Spielstand vom Handy oder Tablet aus zu führen</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Base de datos de jugadores (Ctrl+J)</source>
        <translation>Spielerdatenbank (Strg+J)</translation>
    </message>
    <message>
        <source>Acta</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Acta del encuentro: completar, PDF, enviar e imprimir (Ctrl+P)</source>
        <translation>Spielbericht: ausfüllen, PDF, senden und drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ajustes del overlay de OBS y del proyector (Ctrl+,)</source>
        <translation>Einstellungen des OBS-Overlays und des Beamers (Strg+,)</translation>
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
    <name>PlayerPanel</name>
    <message>
        <source>Jugadores locales</source>
        <translation>Heimspieler</translation>
    </message>
    <message>
        <source>Jugador local</source>
        <translation>Heimspieler</translation>
    </message>
    <message>
        <source>Jugadores visitantes</source>
        <translation>Gastspieler</translation>
    </message>
    <message>
        <source>Jugador visitante</source>
        <translation>Gastspieler</translation>
    </message>
    <message>
        <source>Base de datos</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Elegir los jugadores locales desde la base de datos</source>
        <translation>Die Heimspieler aus der Datenbank wählen</translation>
    </message>
    <message>
        <source>Elegir los jugadores visitantes desde la base de datos</source>
        <translation>Die Gastspieler aus der Datenbank wählen</translation>
    </message>
    <message>
        <source>Jugador %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Nombre izquierda</source>
        <translation>Name links</translation>
    </message>
    <message>
        <source>Nombre derecha</source>
        <translation>Name rechts</translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Jugador 3</source>
        <translation>Spieler 3</translation>
    </message>
    <message>
        <source>Jugador 4</source>
        <translation>Spieler 4</translation>
    </message>
    <message>
        <source>Suma un punto a este jugador</source>
        <translation>Gibt diesem Spieler einen Punkt</translation>
    </message>
    <message>
        <source>Quita un punto a este jugador</source>
        <translation>Nimmt diesem Spieler einen Punkt</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Auszeit</translation>
    </message>
    <message>
        <source>Pide el tiempo muerto de este jugador (uno por partido)</source>
        <translation>Nimmt die Auszeit dieses Spielers (eine pro Spiel)</translation>
    </message>
    <message>
        <source>Amarilla</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Muestra tarjeta amarilla a este jugador</source>
        <translation>Zeigt diesem Spieler die gelbe Karte</translation>
    </message>
    <message>
        <source>Roja</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Muestra tarjeta roja a este jugador</source>
        <translation>Zeigt diesem Spieler die rote Karte</translation>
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
    <name>ServiceRow</name>
    <message>
        <source>Sirve:</source>
        <translation>Aufschlag:</translation>
    </message>
    <message>
        <source>Cambiar el servicio</source>
        <translation>Aufschlag wechseln</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Ändert von Hand, welcher Spieler Aufschlag hat</translation>
    </message>
</context>
<context>
    <name>SetScoreRow</name>
    <message>
        <source>Set %1</source>
        <translation>Satz %1</translation>
    </message>
    <message>
        <source>Toca para corregir el resultado de este set</source>
        <translation>Klicken, um das Ergebnis dieses Satzes zu korrigieren</translation>
    </message>
</context>
<context>
    <name>StandInSheet</name>
    <message>
        <source>Esta ventana llegará en una próxima versión.</source>
        <translation>Dieses Fenster kommt in einer kommenden Version.</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Equipo local</source>
        <translation>Heimmannschaft</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Gastmannschaft</translation>
    </message>
    <message>
        <source>Nombre equipo</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>- Partido</source>
        <translation>- Spiel</translation>
    </message>
    <message>
        <source>Quita un partido ganado a este equipo</source>
        <translation>Nimmt diesem Team ein gewonnenes Spiel</translation>
    </message>
    <message>
        <source>+ Partido</source>
        <translation>+ Spiel</translation>
    </message>
    <message>
        <source>Suma un partido ganado a este equipo</source>
        <translation>Gibt diesem Team ein gewonnenes Spiel</translation>
    </message>
</context>
<context>
    <name>TimeoutPopup</name>
    <message>
        <source>TIEMPO MUERTO</source>
        <translation>AUSZEIT</translation>
    </message>
    <message>
        <source>Cancelar tiempo muerto</source>
        <translation>Auszeit abbrechen</translation>
    </message>
    <message>
        <source>Pone tus imágenes debajo del reloj mientras dura el tiempo muerto</source>
        <translation>Zeigt deine Bilder unter der Uhr, solange die Auszeit dauert</translation>
    </message>
</context>
</TS>
