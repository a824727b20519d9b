# The pages, style sheets and script that the local server serves, relative to this folder.
# The server compiles them into the program under the resource prefix ":/web".
# (LICENSE-RobotoCondensed.txt stays beside them: it covers the faces embedded in fonts.css.)
set(VELMORA_WEB_FILES
    obs.html
    overlay.html
    intermedio.html
    remote_quick.html
    remote_team.html
    i18n.js
    fonts.css
    overlay.css
    remote.css
)
