// Translations of the pages' own texts. The Spanish text is the key; the page's language comes from
// its <html lang> attribute, which the server sets to the program's language. Names and titles that
// come from the program are never looked up here.
//
// In the pages: data-i18n="text" fills an element's text, data-i18n-placeholder,
// data-i18n-aria-label and data-i18n-title fill those attributes; scripts call
// VelmoraI18n.t("text", { n: 3 }) for texts with {placeholders}.
(function () {
  'use strict';

  const SUPPORTED = ['es', 'en', 'fr', 'de'];

  const CATALOG = {
    en: {
      'Árbitro': 'Referee',
      'Calentamiento': 'Warm-up',
      'Cambiar lados': 'Change ends',
      'Cancelar el partido': 'Cancel the match',
      'Cerrar': 'Close',
      'Confirmar partido': 'Confirm match',
      'Confirmar set': 'Confirm set',
      'Descanso entre sets': 'Break between sets',
      'El marcador no acepta este mando': 'The scoreboard is not accepting this remote',
      'El marcador no ha aceptado la orden': 'The scoreboard did not accept the command',
      'El marcador se ha vuelto a abrir': 'The scoreboard has been opened again',
      'El partido empieza en': 'Match starts in',
      'Empate {score}': 'Draw {score}',
      'Empezar calentamiento': 'Start warm-up',
      'Empezar el partido de nuevo': 'Restart the match',
      'Empezar partido': 'Start match',
      'Empezar set': 'Start set',
      'Encuentro': 'Team match',
      'Encuentro empatado {score}': 'Team match tied {score}',
      'Encuentro por equipos': 'Team match',
      'Escribe el nombre de los dos jugadores': 'Enter both players\u2019 names',
      'Esperando al panel': 'Waiting for the panel',
      'Este mando tiene el código de antes. Escanea el código QR nuevo en el ordenador.': 'This remote has the old code. Scan the new QR code on the computer.',
      'Fin del encuentro': 'Team match result',
      'Fin del partido': 'End of match',
      'Fin del set': 'End of set',
      'Fin del set {n}': 'End of set {n}',
      'Gana {name}': '{name} wins',
      'Ganador': 'Winner',
      'Inicio de partido': 'Match start',
      'Jugador de la derecha': 'Player on the right',
      'Jugador de la izquierda': 'Player on the left',
      'Marcador': 'Scoreboard',
      'Más opciones': 'More options',
      'No': 'No',
      'Normal': 'Normal',
      'Nuevo partido': 'New match',
      'Nuevo partido rápido': 'New quick match',
      'Opciones': 'Options',
      'Para {name}': 'To {name}',
      'Partido rápido': 'Quick match',
      'Partido terminado': 'Match over',
      'Partido {n} de {total}': 'Match {n} of {total}',
      'Partidos ganados del encuentro': 'Matches won in the team match',
      'Poner el set a cero': 'Reset the set to 0\u20130',
      'Prepara el encuentro en el ordenador: este mando se activa solo.': 'Set up the team match on the computer: this remote comes alive by itself.',
      'Publi': 'Ads',
      'Puede ser una pausa tras demasiados códigos incorrectos: este mando vuelve solo en cuanto el marcador lo acepte. Si en un minuto sigue así, vuelve a escanear el código QR en el ordenador: el código cambia cada vez que se abre el programa.': 'This may be a pause after too many wrong codes: this remote comes back by itself as soon as the scoreboard accepts it. If it is still like this in a minute, scan the QR code on the computer again: the code changes every time the program starts.',
      'Punto de encuentro': 'Team match point',
      'Punto de partido': 'Match point',
      'Punto de set': 'Set point',
      'Quitar tarjetas y tiempos muertos': 'Clear cards and timeouts',
      'Revancha con los mismos nombres': 'Rematch with the same names',
      'Saca': 'Serving',
      'Saque': 'Service',
      'Se decide en el ordenador': 'To be decided on the computer',
      'Se decide en el ordenador: dobles de desempate o cerrar el encuentro así.': 'To be decided on the computer: a deciding doubles match, or the team match closed as it stands.',
      'Set {n}': 'Set {n}',
      'Sets': 'Sets',
      'Sí': 'Yes',
      'Siguiente partido': 'Next match',
      'Siguiente set en': 'Next set in',
      'Sin conexión con el marcador': 'No connection to the scoreboard',
      'Sin conexión con el marcador. Reintentando…': 'No connection to the scoreboard. Retrying\u2026',
      'Terminar tiempo muerto': 'End timeout',
      'Tiempo muerto': 'Timeout',
      'Último partido: gana {name}': 'Last match: {name} wins',
      '¿Cancelar el partido? Se borran los nombres y el marcador.': 'Cancel the match? The names and the score are cleared.',
      '¿Empezar el partido de nuevo desde 0–0? Se pierden los sets jugados.': 'Restart the match from 0\u20130? The sets played are lost.',
      '¿Poner a cero los puntos de este set?': 'Reset the points of this set to 0?',
      '¿Quién saca primero?': 'Who serves first?',
      '¿Un punto mal anotado? Deshazlo en el panel del ordenador.': 'A point scored by mistake? Undo it on the computer\u2019s panel.',
    },
    fr: {
      'Árbitro': 'Arbitre',
      'Calentamiento': '\u00c9chauffement',
      'Cambiar lados': 'Changer de c\u00f4t\u00e9',
      'Cancelar el partido': 'Annuler le match',
      'Cerrar': 'Fermer',
      'Confirmar partido': 'Confirmer le match',
      'Confirmar set': 'Confirmer la manche',
      'Descanso entre sets': 'Pause entre les manches',
      'El marcador no acepta este mando': 'Le tableau n\u2019accepte pas cette t\u00e9l\u00e9commande',
      'El marcador no ha aceptado la orden': 'Le tableau n\u2019a pas accept\u00e9 la commande',
      'El marcador se ha vuelto a abrir': 'Le tableau a \u00e9t\u00e9 rouvert',
      'El partido empieza en': 'D\u00e9but du match dans',
      'Empate {score}': '\u00c9galit\u00e9 {score}',
      'Empezar calentamiento': 'Lancer l\u2019\u00e9chauffement',
      'Empezar el partido de nuevo': 'Recommencer le match',
      'Empezar partido': 'Commencer le match',
      'Empezar set': 'Commencer la manche',
      'Encuentro': 'Rencontre',
      'Encuentro empatado {score}': 'Rencontre \u00e0 \u00e9galit\u00e9 {score}',
      'Encuentro por equipos': 'Rencontre par \u00e9quipes',
      'Escribe el nombre de los dos jugadores': 'Saisissez le nom des deux joueurs',
      'Esperando al panel': 'En attente du panneau',
      'Este mando tiene el código de antes. Escanea el código QR nuevo en el ordenador.': 'Cette t\u00e9l\u00e9commande a l\u2019ancien code. Scannez le nouveau QR code sur l\u2019ordinateur.',
      'Fin del encuentro': 'Fin de la rencontre',
      'Fin del partido': 'Fin du match',
      'Fin del set': 'Fin de la manche',
      'Fin del set {n}': 'Fin de la manche {n}',
      'Gana {name}': '{name} gagne',
      'Ganador': 'Vainqueur',
      'Inicio de partido': 'D\u00e9but du match',
      'Jugador de la derecha': 'Joueur de droite',
      'Jugador de la izquierda': 'Joueur de gauche',
      'Marcador': 'Tableau de score',
      'Más opciones': 'Plus d\u2019options',
      'No': 'Non',
      'Normal': 'Normal',
      'Nuevo partido': 'Nouveau match',
      'Nuevo partido rápido': 'Nouveau match rapide',
      'Opciones': 'Options',
      'Para {name}': 'Pour {name}',
      'Partido rápido': 'Match rapide',
      'Partido terminado': 'Match termin\u00e9',
      'Partido {n} de {total}': 'Match {n} sur {total}',
      'Partidos ganados del encuentro': 'Matchs gagn\u00e9s dans la rencontre',
      'Poner el set a cero': 'Remettre la manche \u00e0 z\u00e9ro',
      'Prepara el encuentro en el ordenador: este mando se activa solo.': 'Pr\u00e9parez la rencontre sur l\u2019ordinateur\u00a0: cette t\u00e9l\u00e9commande s\u2019active toute seule.',
      'Publi': 'Pub',
      'Puede ser una pausa tras demasiados códigos incorrectos: este mando vuelve solo en cuanto el marcador lo acepte. Si en un minuto sigue así, vuelve a escanear el código QR en el ordenador: el código cambia cada vez que se abre el programa.': 'Il peut s\u2019agir d\u2019une pause apr\u00e8s trop de codes incorrects\u00a0: cette t\u00e9l\u00e9commande revient toute seule d\u00e8s que le tableau l\u2019accepte. Si rien ne change d\u2019ici une minute, scannez \u00e0 nouveau le QR code sur l\u2019ordinateur\u00a0: le code change \u00e0 chaque ouverture du programme.',
      'Punto de encuentro': 'Balle de rencontre',
      'Punto de partido': 'Balle de match',
      'Punto de set': 'Balle de manche',
      'Quitar tarjetas y tiempos muertos': 'Effacer cartons et temps morts',
      'Revancha con los mismos nombres': 'Revanche avec les m\u00eames noms',
      'Saca': 'Au service',
      'Saque': 'Service',
      'Se decide en el ordenador': 'D\u00e9cision sur l\u2019ordinateur',
      'Se decide en el ordenador: dobles de desempate o cerrar el encuentro así.': 'D\u00e9cision sur l\u2019ordinateur\u00a0: un double d\u00e9cisif, ou la rencontre close en l\u2019\u00e9tat.',
      'Set {n}': 'Manche {n}',
      'Sets': 'Manches',
      'Sí': 'Oui',
      'Siguiente partido': 'Match suivant',
      'Siguiente set en': 'Manche suivante dans',
      'Sin conexión con el marcador': 'Pas de connexion au tableau',
      'Sin conexión con el marcador. Reintentando…': 'Pas de connexion au tableau. Nouvel essai\u2026',
      'Terminar tiempo muerto': 'Terminer le temps mort',
      'Tiempo muerto': 'Temps mort',
      'Último partido: gana {name}': 'Dernier match\u00a0: {name} gagne',
      '¿Cancelar el partido? Se borran los nombres y el marcador.': 'Annuler le match\u00a0? Les noms et le score sont effac\u00e9s.',
      '¿Empezar el partido de nuevo desde 0–0? Se pierden los sets jugados.': 'Recommencer le match \u00e0 0\u20130\u00a0? Les manches jou\u00e9es sont perdues.',
      '¿Poner a cero los puntos de este set?': 'Remettre \u00e0 z\u00e9ro les points de cette manche\u00a0?',
      '¿Quién saca primero?': 'Qui sert en premier\u00a0?',
      '¿Un punto mal anotado? Deshazlo en el panel del ordenador.': 'Un point mal not\u00e9\u00a0? Annulez-le sur le panneau de l\u2019ordinateur.',
    },
    de: {
      'Árbitro': 'Schiedsrichter',
      'Calentamiento': 'Einspielen',
      'Cambiar lados': 'Seiten wechseln',
      'Cancelar el partido': 'Spiel abbrechen',
      'Cerrar': 'Schlie\u00dfen',
      'Confirmar partido': 'Spiel best\u00e4tigen',
      'Confirmar set': 'Satz best\u00e4tigen',
      'Descanso entre sets': 'Satzpause',
      'El marcador no acepta este mando': 'Die Anzeigetafel nimmt diese Fernbedienung nicht an',
      'El marcador no ha aceptado la orden': 'Die Anzeigetafel hat den Befehl nicht angenommen',
      'El marcador se ha vuelto a abrir': 'Die Anzeigetafel wurde neu ge\u00f6ffnet',
      'El partido empieza en': 'Spielbeginn in',
      'Empate {score}': 'Unentschieden {score}',
      'Empezar calentamiento': 'Einspielen starten',
      'Empezar el partido de nuevo': 'Spiel neu beginnen',
      'Empezar partido': 'Spiel beginnen',
      'Empezar set': 'Satz beginnen',
      'Encuentro': 'Mannschaftskampf',
      'Encuentro empatado {score}': 'Mannschaftskampf unentschieden {score}',
      'Encuentro por equipos': 'Mannschaftskampf',
      'Escribe el nombre de los dos jugadores': 'Gib die Namen beider Spieler ein',
      'Esperando al panel': 'Warten auf das Bedienfeld',
      'Este mando tiene el código de antes. Escanea el código QR nuevo en el ordenador.': 'Diese Fernbedienung hat den alten Code. Scanne den neuen QR-Code am Computer.',
      'Fin del encuentro': 'Ende des Mannschaftskampfs',
      'Fin del partido': 'Spielende',
      'Fin del set': 'Satzende',
      'Fin del set {n}': 'Ende Satz {n}',
      'Gana {name}': '{name} gewinnt',
      'Ganador': 'Sieger',
      'Inicio de partido': 'Spielbeginn',
      'Jugador de la derecha': 'Spieler rechts',
      'Jugador de la izquierda': 'Spieler links',
      'Marcador': 'Anzeigetafel',
      'Más opciones': 'Weitere Optionen',
      'No': 'Nein',
      'Normal': 'Normal',
      'Nuevo partido': 'Neues Spiel',
      'Nuevo partido rápido': 'Neues Schnellspiel',
      'Opciones': 'Optionen',
      'Para {name}': 'F\u00fcr {name}',
      'Partido rápido': 'Schnellspiel',
      'Partido terminado': 'Spiel beendet',
      'Partido {n} de {total}': 'Spiel {n} von {total}',
      'Partidos ganados del encuentro': 'Gewonnene Spiele im Mannschaftskampf',
      'Poner el set a cero': 'Satz auf null setzen',
      'Prepara el encuentro en el ordenador: este mando se activa solo.': 'Bereite den Mannschaftskampf am Computer vor: Diese Fernbedienung schaltet sich von selbst ein.',
      'Publi': 'Werbung',
      'Puede ser una pausa tras demasiados códigos incorrectos: este mando vuelve solo en cuanto el marcador lo acepte. Si en un minuto sigue así, vuelve a escanear el código QR en el ordenador: el código cambia cada vez que se abre el programa.': 'Das kann eine Pause nach zu vielen falschen Codes sein: Diese Fernbedienung meldet sich von selbst zur\u00fcck, sobald die Anzeigetafel sie annimmt. Ist es in einer Minute noch so, scanne den QR-Code am Computer erneut: Der Code \u00e4ndert sich bei jedem Programmstart.',
      'Punto de encuentro': 'Mannschafts-Matchball',
      'Punto de partido': 'Matchball',
      'Punto de set': 'Satzball',
      'Quitar tarjetas y tiempos muertos': 'Karten und Auszeiten l\u00f6schen',
      'Revancha con los mismos nombres': 'Revanche mit denselben Namen',
      'Saca': 'Aufschlag',
      'Saque': 'Aufschlag',
      'Se decide en el ordenador': 'Entscheidung am Computer',
      'Se decide en el ordenador: dobles de desempate o cerrar el encuentro así.': 'Entscheidung am Computer: ein entscheidendes Doppel oder der Mannschaftskampf endet so.',
      'Set {n}': 'Satz {n}',
      'Sets': 'S\u00e4tze',
      'Sí': 'Ja',
      'Siguiente partido': 'N\u00e4chstes Spiel',
      'Siguiente set en': 'N\u00e4chster Satz in',
      'Sin conexión con el marcador': 'Keine Verbindung zur Anzeigetafel',
      'Sin conexión con el marcador. Reintentando…': 'Keine Verbindung zur Anzeigetafel. Neuer Versuch\u2026',
      'Terminar tiempo muerto': 'Auszeit beenden',
      'Tiempo muerto': 'Auszeit',
      'Último partido: gana {name}': 'Letztes Spiel: {name} gewinnt',
      '¿Cancelar el partido? Se borran los nombres y el marcador.': 'Spiel abbrechen? Namen und Spielstand werden gel\u00f6scht.',
      '¿Empezar el partido de nuevo desde 0–0? Se pierden los sets jugados.': 'Spiel bei 0\u20130 neu beginnen? Die gespielten S\u00e4tze gehen verloren.',
      '¿Poner a cero los puntos de este set?': 'Die Punkte dieses Satzes auf null setzen?',
      '¿Quién saca primero?': 'Wer schl\u00e4gt zuerst auf?',
      '¿Un punto mal anotado? Deshazlo en el panel del ordenador.': 'Punkt falsch eingetragen? Mach ihn am Bedienfeld des Computers r\u00fcckg\u00e4ngig.',
    },
  };

  function normalise(code) {
    const base = String(code || '').trim().toLowerCase().split(/[-_]/)[0];
    return SUPPORTED.includes(base) ? base : '';
  }

  // The page is written with "es" and the server puts the program's language in its place; a code
  // outside the four reads as English, as the program itself does.
  let language = normalise(document.documentElement.getAttribute('lang')) || 'en';
  const listeners = [];

  function t(text, params) {
    const table = CATALOG[language];
    let out = (table && Object.prototype.hasOwnProperty.call(table, text)) ? table[text] : text;
    if (params) {
      out = out.replace(/\{(\w+)\}/g, (match, key) => (
        Object.prototype.hasOwnProperty.call(params, key) ? String(params[key]) : match));
    }
    return out;
  }

  function apply(root) {
    const scope = root || document;
    scope.querySelectorAll('[data-i18n]').forEach((node) => {
      const text = t(node.getAttribute('data-i18n'));
      if (node.textContent !== text) node.textContent = text;
    });
    [['data-i18n-placeholder', 'placeholder'], ['data-i18n-aria-label', 'aria-label'], ['data-i18n-title', 'title']]
      .forEach(([source, target]) => {
        scope.querySelectorAll('[' + source + ']').forEach((node) => {
          node.setAttribute(target, t(node.getAttribute(source)));
        });
      });
  }

  function setLanguage(code) {
    const next = normalise(code);
    if (!next || next === language) return;
    language = next;
    document.documentElement.setAttribute('lang', next);
    listeners.forEach((listener) => listener(next));
  }

  window.VelmoraI18n = {
    get language() { return language; },
    supported: SUPPORTED.slice(),
    supports: (code) => normalise(code) !== '',
    t,
    apply,
    setLanguage,
    onChange: (listener) => { listeners.push(listener); },
    // For the checks that every text of the pages has its translations.
    catalog: CATALOG,
  };
})();
