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
    <name>BottomBar</name>
    <message>
        <source>Resetear</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Pone los puntos del set actual a cero</source>
        <translation>Sets the points of the current set to zero</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Borra los sets ganados y empieza el partido de nuevo</source>
        <translation>Clears the sets won and starts the match again</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Tarjetas</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Quita las tarjetas amarillas y rojas de los dos jugadores</source>
        <translation>Removes the yellow and red cards of both players</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Shields</translation>
    </message>
    <message>
        <source>Equipos</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Cargar los escudos de los dos equipos (también arrastrándolos)</source>
        <translation>Load both teams&apos; shields (dragging them in works too)</translation>
    </message>
    <message>
        <source>Mando</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>En el navegador</source>
        <translation>In the browser</translation>
    </message>
    <message>
        <source>Partido</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Muestra u oculta la pantalla de intermedio de partido</source>
        <translation>Shows or hides the match result screen</translation>
    </message>
    <message>
        <source>Mostrar u ocultar intermedio de partido</source>
        <translation>Show or hide the match result screen</translation>
    </message>
    <message>
        <source>Muestra u oculta los parciales de cada set en el marcador</source>
        <translation>Shows or hides each set&apos;s score on the scoreboard</translation>
    </message>
    <message>
        <source>Mostrar u ocultar sets en pantalla</source>
        <translation>Show or hide the sets on screen</translation>
    </message>
</context>
<context>
    <name>CardsRow</name>
    <message>
        <source>Sin tarjetas</source>
        <translation>No cards</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Conexiones y OBS</source>
        <translation>Connections and OBS</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Base de datos de jugadores</source>
        <translation>Player database</translation>
    </message>
    <message>
        <source>Elegir jugadores</source>
        <translation>Choose players</translation>
    </message>
    <message>
        <source>Corregir set %1</source>
        <translation>Correct set %1</translation>
    </message>
    <message>
        <source>Acta del encuentro</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Parejas del dobles</source>
        <translation>Doubles pairs</translation>
    </message>
    <message>
        <source>Escudos</source>
        <translation>Shields</translation>
    </message>
    <message>
        <source>Biblioteca multimedia</source>
        <translation>Media library</translation>
    </message>
</context>
<context>
    <name>DesignRowStandIn</name>
    <message>
        <source>Pantallas y diseño</source>
        <translation>Screens and design</translation>
    </message>
    <message>
        <source>La vista previa del marcador y los diseños se eligen aquí en una próxima versión.</source>
        <translation>The scoreboard preview and the designs will be chosen here in a coming version.</translation>
    </message>
</context>
<context>
    <name>EncounterFinishedPopup</name>
    <message>
        <source>Fin del encuentro</source>
        <translation>End of the encounter</translation>
    </message>
    <message>
        <source>Ha ganado</source>
        <translation>The winner is</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FirstServiceSheet</name>
    <message>
        <source>Comenzar partido</source>
        <translation>Start match</translation>
    </message>
    <message>
        <source>¿Quién tiene el primer servicio?</source>
        <translation>Who serves first?</translation>
    </message>
    <message>
        <source>Saca izquierda</source>
        <translation>Left serves</translation>
    </message>
    <message>
        <source>Saca derecha</source>
        <translation>Right serves</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Gender</name>
    <message>
        <source>Masculino</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Femenino</source>
        <translation>Female</translation>
    </message>
</context>
<context>
    <name>HomeStandIn</name>
    <message>
        <source>Marcador de tenis de mesa</source>
        <translation>Table tennis scoreboard</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Full encounter</translation>
    </message>
    <message>
        <source>Seguir donde lo dejé</source>
        <translation>Continue where I left off</translation>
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
    <name>MatchSheetDocument</name>
    <message>
        <source>Acta del partido celebrado en</source>
        <translation>Match played in</translation>
    </message>
    <message>
        <source>el día</source>
        <translation>on</translation>
    </message>
    <message>
        <source>de</source>
        <translation>/</translation>
    </message>
    <message>
        <source>a las</source>
        <translation>at</translation>
    </message>
    <message>
        <source>horas.</source>
        <translation>h.</translation>
    </message>
    <message>
        <source>Local de juego</source>
        <translation>Venue</translation>
    </message>
    <message>
        <source>Competición</source>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>J.</source>
        <translation>Rd.</translation>
    </message>
    <message>
        <source>Equipo Local:</source>
        <translation>Home team:</translation>
    </message>
    <message>
        <source>Equipo Visitante:</source>
        <translation>Away team:</translation>
    </message>
    <message>
        <source>Delegado Visitante:</source>
        <translation>Away delegate:</translation>
    </message>
    <message>
        <source>Delegado Local:</source>
        <translation>Home delegate:</translation>
    </message>
    <message>
        <source>Entrenador Visitante:</source>
        <translation>Away coach:</translation>
    </message>
    <message>
        <source>Entrenador Local:</source>
        <translation>Home coach:</translation>
    </message>
    <message>
        <source>Reserva Vis. 1:</source>
        <translation>Away reserve 1:</translation>
    </message>
    <message>
        <source>Reserva Loc. 1:</source>
        <translation>Home reserve 1:</translation>
    </message>
    <message>
        <source>Reserva Vis. 2:</source>
        <translation>Away reserve 2:</translation>
    </message>
    <message>
        <source>Reserva Loc. 2:</source>
        <translation>Home reserve 2:</translation>
    </message>
    <message>
        <source>Árbitro Principal:</source>
        <translation>Main referee:</translation>
    </message>
    <message>
        <source>Árbitro Asistente:</source>
        <translation>Assistant referee:</translation>
    </message>
    <message>
        <source>GANADOR:</source>
        <translation>WINNER:</translation>
    </message>
    <message>
        <source>RESULTADO GENERAL (ABC/XYZ):</source>
        <translation>OVERALL RESULT (ABC/XYZ):</translation>
    </message>
    <message>
        <source>JUEGOS (ABC/XYZ):</source>
        <translation>GAMES (ABC/XYZ):</translation>
    </message>
    <message>
        <source>FIRMA DEL ÁRBITRO/S:</source>
        <translation>REFEREE SIGNATURE(S):</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO GANADOR:</source>
        <translation>WINNING TEAM SIGNATURE:</translation>
    </message>
    <message>
        <source>FIRMA EQUIPO PERDEDOR:</source>
        <translation>LOSING TEAM SIGNATURE:</translation>
    </message>
    <message>
        <source>ACTA PROTESTADA POR:</source>
        <translation>SHEET PROTESTED BY:</translation>
    </message>
    <message>
        <source>ACTA DEL ENCUENTRO</source>
        <translation>MATCH SHEET</translation>
    </message>
    <message>
        <source>TEMPORADA %1</source>
        <extracomment>Acta: temporada; %1 es la temporada, p. ej. 2024/2025</extracomment>
        <translation>SEASON %1</translation>
    </message>
    <message>
        <source>Lic:</source>
        <translation>Lic.:</translation>
    </message>
    <message>
        <source>J%1</source>
        <extracomment>Acta: columna del juego (set) número N</extracomment>
        <translation>G%1</translation>
    </message>
    <message>
        <source>JUEG.</source>
        <extracomment>Acta: columna de juegos (sets) ganados</extracomment>
        <translation>GAMES</translation>
    </message>
    <message>
        <source>TOT.</source>
        <extracomment>Acta: columna del resultado acumulado</extracomment>
        <translation>TOTAL</translation>
    </message>
</context>
<context>
    <name>MatchSheetInfo</name>
    <message>
        <source>ciudad</source>
        <translation>city</translation>
    </message>
    <message>
        <source>local de juego</source>
        <translation>venue</translation>
    </message>
    <message>
        <source>competición</source>
        <translation>competition</translation>
    </message>
    <message>
        <source>temporada</source>
        <translation>season</translation>
    </message>
    <message>
        <source>entrenador ABC</source>
        <translation>ABC coach</translation>
    </message>
    <message>
        <source>entrenador XYZ</source>
        <translation>XYZ coach</translation>
    </message>
    <message>
        <source>árbitro principal</source>
        <translation>main referee</translation>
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
    <name>PanelFlow</name>
    <message>
        <source>Quitar publi</source>
        <translation>Hide ads</translation>
    </message>
    <message>
        <source>Publi</source>
        <translation>Ads</translation>
    </message>
    <message>
        <source>Cambia qué equipo juega con las letras ABC y cuál con XYZ</source>
        <translation>Switches which team plays with the letters ABC and which with XYZ</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>jugadores</source>
        <translation>players</translation>
    </message>
    <message>
        <source>Pone en el marcador los jugadores que tocan según el orden oficial. El partido se empieza con Calentamiento</source>
        <translation>Puts the players due by the official order on the scoreboard. The match is started with Warm-up</translation>
    </message>
    <message>
        <source>Partido iniciado</source>
        <translation>Match started</translation>
    </message>
    <message>
        <source>Iniciar partido</source>
        <translation>Start match</translation>
    </message>
    <message>
        <source>Empieza el partido rápido con los nombres introducidos</source>
        <translation>Starts the quick match with the names entered</translation>
    </message>
    <message>
        <source>Nuevo encuentro</source>
        <translation>New encounter</translation>
    </message>
    <message>
        <source>Borra los jugadores y prepara un encuentro nuevo</source>
        <translation>Clears the players and prepares a new encounter</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Changes by hand which player serves</translation>
    </message>
    <message>
        <source>Cambiar lados</source>
        <translation>Change ends</translation>
    </message>
    <message>
        <source>Intercambia el lado de los jugadores en el marcador (%1)</source>
        <translation>Swaps the players&apos; sides on the scoreboard (%1)</translation>
    </message>
    <message>
        <source>Empezar set  %1</source>
        <translation>Start set  %1</translation>
    </message>
    <message>
        <source>Empezar set</source>
        <translation>Start set</translation>
    </message>
    <message>
        <source>Empieza ya el siguiente set y corta el minuto de descanso</source>
        <translation>Starts the next set now and cuts the one-minute break short</translation>
    </message>
    <message>
        <source>Se activa cuando se confirma un set</source>
        <translation>Turns on when a set is confirmed</translation>
    </message>
    <message>
        <source>Comenzar partido</source>
        <translation>Start match</translation>
    </message>
    <message>
        <source>Calentamiento</source>
        <translation>Warm-up</translation>
    </message>
    <message>
        <source>Quita la presentación y empieza el partido: preguntará quién saca</source>
        <translation>Removes the introduction and starts the match: it will ask who serves</translation>
    </message>
    <message>
        <source>Presenta en OBS a los jugadores del siguiente partido mientras calientan</source>
        <translation>Introduces the next match&apos;s players in OBS while they warm up</translation>
    </message>
    <message>
        <source>Se activa cuando hay un partido preparado o acaba de terminar uno</source>
        <translation>Turns on when a match is ready or one has just finished</translation>
    </message>
    <message>
        <source>Fin de partido</source>
        <translation>End of match</translation>
    </message>
    <message>
        <source>Fin de set</source>
        <translation>End of set</translation>
    </message>
    <message>
        <source>Pulsa confirmar partido para guardar el resultado o cancelar para deshacer el último punto.</source>
        <translation>Press confirm match to save the result or cancel to undo the last point.</translation>
    </message>
    <message>
        <source>Pulsa continuar para empezar el siguiente set o cancelar para deshacer el último punto.</source>
        <translation>Press continue to start the next set or cancel to undo the last point.</translation>
    </message>
    <message>
        <source>Confirmar partido</source>
        <translation>Confirm match</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Jugador izquierda</source>
        <translation>Left player</translation>
    </message>
    <message>
        <source>Jugador derecha</source>
        <translation>Right player</translation>
    </message>
    <message>
        <source>Gana %1</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <source>Partido finalizado. ¿Qué quieres hacer ahora?</source>
        <translation>Match finished. What do you want to do now?</translation>
    </message>
    <message>
        <source>Mantener nombres y jugar otro</source>
        <translation>Keep names and play another</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Clear everything</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Empate 3-3</source>
        <translation>3-3 draw</translation>
    </message>
    <message>
        <source>El encuentro ha terminado 3-3. ¿Quieres jugar un partido de dobles de desempate?</source>
        <translation>The encounter has ended 3-3. Do you want to play a deciding doubles match?</translation>
    </message>
    <message>
        <source>Jugar dobles</source>
        <translation>Play doubles</translation>
    </message>
    <message>
        <source>Cerrar encuentro así</source>
        <translation>Close encounter as it is</translation>
    </message>
    <message>
        <source>el encuentro</source>
        <translation>the encounter</translation>
    </message>
    <message>
        <source>Equipo local</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Visiting team</translation>
    </message>
    <message>
        <source>Hay una sesión guardada</source>
        <translation>There is a saved session</translation>
    </message>
    <message>
        <source>Si continúas, se borrará el encuentro guardado. Para recuperarlo, pulsa Cancelar y después «Seguir donde lo dejé».</source>
        <translation>If you continue, the saved encounter will be deleted. To get it back, press Cancel and then “Continue where I left off”.</translation>
    </message>
    <message>
        <source>Eliminar y continuar</source>
        <translation>Delete and continue</translation>
    </message>
    <message>
        <source>Pulsa Calentamiento y luego Comenzar partido</source>
        <translation>Press Warm-up, then Start match</translation>
    </message>
    <message>
        <source>Pulsa Iniciar partido</source>
        <translation>Press Start match</translation>
    </message>
    <message>
        <source>Partido rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Encuentro</source>
        <translation>Encounter</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Visitante</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear el marcador?</source>
        <translation>Are you sure you want to reset the score?</translation>
    </message>
    <message>
        <source>Los puntos del set en juego vuelven a 0-0. Los sets ganados se mantienen.</source>
        <translation>The points of the current set go back to 0-0. Sets already won are kept.</translation>
    </message>
    <message>
        <source>Resetear</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>¿Seguro que quieres resetear los sets?</source>
        <translation>Are you sure you want to reset the sets?</translation>
    </message>
    <message>
        <source>Se borrarán los sets y los puntos y el partido empezará de nuevo con los mismos jugadores. No se puede deshacer.</source>
        <translation>The sets and points will be cleared and the match will start again with the same players. This cannot be undone.</translation>
    </message>
    <message>
        <source>¿Seguro que quieres borrar tarjetas y tiempos muertos?</source>
        <translation>Are you sure you want to clear cards and timeouts?</translation>
    </message>
    <message>
        <source>Se quitarán las tarjetas y los tiempos muertos de los dos jugadores.</source>
        <translation>The cards and timeouts of both players will be removed.</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Mostrar</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Abrir el mando del partido rápido en el navegador de este ordenador</source>
        <translation>Open the quick-match remote in this computer&apos;s browser</translation>
    </message>
    <message>
        <source>Abrir el mando del encuentro en el navegador de este ordenador</source>
        <translation>Open the encounter remote in this computer&apos;s browser</translation>
    </message>
    <message>
        <source>¿Seguro que quieres reiniciar el encuentro?</source>
        <translation>Are you sure you want to restart the encounter?</translation>
    </message>
    <message>
        <source>Se borrarán todos los jugadores y se volverá a preparar el encuentro.</source>
        <translation>All players will be cleared and the encounter will be set up again.</translation>
    </message>
    <message>
        <source>Sí, reiniciar</source>
        <translation>Yes, restart</translation>
    </message>
    <message>
        <source>Faltan jugadores</source>
        <translation>Players missing</translation>
    </message>
    <message>
        <source>Debes rellenar los jugadores del partido antes de comenzar.</source>
        <translation>Fill in the players of the match before starting.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Este ordenador</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>Encuentro completo</source>
        <translation>Full encounter</translation>
    </message>
</context>
<context>
    <name>PanelToolbar</name>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Guarda la sesión y vuelve a la pantalla de inicio (Ctrl+[)</source>
        <translation>Saves the session and goes back to the home screen (Ctrl+[)</translation>
    </message>
    <message>
        <source>Conectar móvil</source>
        <translation>Connect phone</translation>
    </message>
    <message>
        <source>QR para llevar el marcador desde el móvil o la tablet</source>
        <translation>QR code to keep the score from a phone or tablet</translation>
    </message>
    <message>
        <source>Jugadores</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Base de datos de jugadores (Ctrl+J)</source>
        <translation>Player database (Ctrl+J)</translation>
    </message>
    <message>
        <source>Acta</source>
        <translation>Match sheet</translation>
    </message>
    <message>
        <source>Acta del encuentro: completar, PDF, enviar e imprimir (Ctrl+P)</source>
        <translation>Match sheet: fill in, PDF, send and print (Ctrl+P)</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ajustes del overlay de OBS y del proyector (Ctrl+,)</source>
        <translation>Settings of the OBS overlay and the projector (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>PlayerCSV</name>
    <message>
        <source>LIC.</source>
        <extracomment>Título de columna del Excel de jugadores: número de licencia</extracomment>
        <translation>LICENSE</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>MARCADOR</source>
        <extracomment>Título de columna del Excel de jugadores: nombre corto en el marcador</extracomment>
        <translation>SCOREBOARD NAME</translation>
    </message>
    <message>
        <source>CATEGORÍA</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>CATEGORY</translation>
    </message>
    <message>
        <source>SEXO</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>GENDER</translation>
    </message>
    <message>
        <source>ESTATUS</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>CLUB</source>
        <extracomment>Título de columna del Excel de jugadores</extracomment>
        <translation>CLUB</translation>
    </message>
    <message>
        <source>Mi club</source>
        <translation>My club</translation>
    </message>
    <message>
        <source>No se ha podido leer el archivo. Guárdalo desde Excel como &quot;CSV UTF-8&quot; o &quot;CSV (delimitado por comas)&quot;.</source>
        <translation>The file could not be read. Save it from Excel as &quot;CSV UTF-8&quot; or &quot;CSV (Comma delimited)&quot;.</translation>
    </message>
    <message>
        <source>No se encuentra la columna del nombre. La primera fila tiene que llevar los títulos (por ejemplo LIC., NOMBRE, CATEGORÍA, ESTATUS).</source>
        <translation>The name column cannot be found. The first row must hold the column titles (for example LICENSE, NAME, CATEGORY, STATUS).</translation>
    </message>
    <message>
        <source>sin nombre</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>Licencia</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Marcador</source>
        <translation>Scoreboard name</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Estatus</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
</context>
<context>
    <name>PlayerCategory</name>
    <message>
        <source>Benjamín</source>
        <translation>Under-11</translation>
    </message>
    <message>
        <source>Alevín</source>
        <translation>Under-13</translation>
    </message>
    <message>
        <source>Infantil</source>
        <translation>Under-15</translation>
    </message>
    <message>
        <source>Juvenil</source>
        <translation>Under-19</translation>
    </message>
    <message>
        <source>Sub-21</source>
        <translation>Under-21</translation>
    </message>
    <message>
        <source>Sénior</source>
        <translation>Senior</translation>
    </message>
    <message>
        <source>Veterano +40</source>
        <translation>Veteran 40+</translation>
    </message>
    <message>
        <source>Veterano +50</source>
        <translation>Veteran 50+</translation>
    </message>
    <message>
        <source>Veterano +60</source>
        <translation>Veteran 60+</translation>
    </message>
    <message>
        <source>Veterano +65</source>
        <translation>Veteran 65+</translation>
    </message>
    <message>
        <source>Veterano +70</source>
        <translation>Veteran 70+</translation>
    </message>
    <message>
        <source>Veterano +75</source>
        <translation>Veteran 75+</translation>
    </message>
    <message>
        <source>Sin categoría</source>
        <translation>No category</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Jugadores locales</source>
        <translation>Home players</translation>
    </message>
    <message>
        <source>Jugador local</source>
        <translation>Home player</translation>
    </message>
    <message>
        <source>Jugadores visitantes</source>
        <translation>Away players</translation>
    </message>
    <message>
        <source>Jugador visitante</source>
        <translation>Away player</translation>
    </message>
    <message>
        <source>Base de datos</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Elegir los jugadores locales desde la base de datos</source>
        <translation>Choose the home players from the database</translation>
    </message>
    <message>
        <source>Elegir los jugadores visitantes desde la base de datos</source>
        <translation>Choose the away players from the database</translation>
    </message>
    <message>
        <source>Jugador %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Nombre izquierda</source>
        <translation>Left name</translation>
    </message>
    <message>
        <source>Nombre derecha</source>
        <translation>Right name</translation>
    </message>
    <message>
        <source>Jugador 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Jugador 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Jugador 3</source>
        <translation>Player 3</translation>
    </message>
    <message>
        <source>Jugador 4</source>
        <translation>Player 4</translation>
    </message>
    <message>
        <source>Suma un punto a este jugador</source>
        <translation>Adds a point to this player</translation>
    </message>
    <message>
        <source>Quita un punto a este jugador</source>
        <translation>Takes a point from this player</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Pide el tiempo muerto de este jugador (uno por partido)</source>
        <translation>Calls this player&apos;s timeout (one per match)</translation>
    </message>
    <message>
        <source>Amarilla</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Muestra tarjeta amarilla a este jugador</source>
        <translation>Shows this player a yellow card</translation>
    </message>
    <message>
        <source>Roja</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Muestra tarjeta roja a este jugador</source>
        <translation>Shows this player a red card</translation>
    </message>
</context>
<context>
    <name>PlayerStatus</name>
    <message>
        <source>Superdivisión masculina</source>
        <translation>Men&apos;s Superdivision</translation>
    </message>
    <message>
        <source>Superdivisión femenina</source>
        <translation>Women&apos;s Superdivision</translation>
    </message>
    <message>
        <source>División de Honor masculina</source>
        <translation>Men&apos;s Honour Division</translation>
    </message>
    <message>
        <source>División de Honor femenina</source>
        <translation>Women&apos;s Honour Division</translation>
    </message>
    <message>
        <source>Primera División masculina</source>
        <translation>Men&apos;s First Division</translation>
    </message>
    <message>
        <source>Primera División femenina</source>
        <translation>Women&apos;s First Division</translation>
    </message>
    <message>
        <source>Segunda División masculina</source>
        <translation>Men&apos;s Second Division</translation>
    </message>
    <message>
        <source>Segunda División femenina</source>
        <translation>Women&apos;s Second Division</translation>
    </message>
    <message>
        <source>OTROS</source>
        <translation>OTHERS</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Others</translation>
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
<context>
    <name>ServiceRow</name>
    <message>
        <source>Sirve:</source>
        <translation>Serving:</translation>
    </message>
    <message>
        <source>Cambiar el servicio</source>
        <translation>Change the service</translation>
    </message>
    <message>
        <source>Cambia a mano qué jugador tiene el servicio</source>
        <translation>Changes by hand which player serves</translation>
    </message>
</context>
<context>
    <name>SetScoreRow</name>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>Toca para corregir el resultado de este set</source>
        <translation>Click to correct this set&apos;s score</translation>
    </message>
</context>
<context>
    <name>StandInSheet</name>
    <message>
        <source>Esta ventana llegará en una próxima versión.</source>
        <translation>This window comes in a coming version.</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Equipo local</source>
        <translation>Home team</translation>
    </message>
    <message>
        <source>Equipo visitante</source>
        <translation>Away team</translation>
    </message>
    <message>
        <source>Nombre equipo</source>
        <translation>Team name</translation>
    </message>
    <message>
        <source>- Partido</source>
        <translation>- Match</translation>
    </message>
    <message>
        <source>Quita un partido ganado a este equipo</source>
        <translation>Takes a match won from this team</translation>
    </message>
    <message>
        <source>+ Partido</source>
        <translation>+ Match</translation>
    </message>
    <message>
        <source>Suma un partido ganado a este equipo</source>
        <translation>Adds a match won to this team</translation>
    </message>
</context>
<context>
    <name>TimeoutPopup</name>
    <message>
        <source>TIEMPO MUERTO</source>
        <translation>TIMEOUT</translation>
    </message>
    <message>
        <source>Cancelar tiempo muerto</source>
        <translation>Cancel timeout</translation>
    </message>
    <message>
        <source>Pone tus imágenes debajo del reloj mientras dura el tiempo muerto</source>
        <translation>Shows your images under the clock while the timeout lasts</translation>
    </message>
</context>
</TS>
