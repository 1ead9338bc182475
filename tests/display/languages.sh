#!/usr/bin/env bash
# The windows in German, French and Spanish as a screen reader finds them: the
# real program started under each language's locale, its main window, both
# meta windows, the contrast window and Qt's colour dialog opened with that
# language's keys, and their texts read through AT-SPI on a private session
# bus.
set -euo pipefail
if [ -z "${PALLUX_PRIVATE_BUS:-}" ]; then
    exec dbus-run-session -- env PALLUX_PRIVATE_BUS=1 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=$1
reader=$(dirname "$0")/atspi_texts.py
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is missing (scripts/install-deps.sh installs it)"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'cleanup; kill "$launcher" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# shows TEXT...: the program shows each of these texts, read through AT-SPI.
shows() {
    "$python" "$reader" "$PROGRAM_PID" "$@" || fail "$language: texts not shown (above)"
}

# in_language LANGUAGE LOCALE KEYWORDS KEYWORDS_TITLE DESCRIPTION
# DESCRIPTION_TITLE ATTRIBUTES CONTRAST: starts the program in that language
# and opens each window with its keys there, each only once the one before
# has appeared (and taken the focus, which goes back to the main window).
in_language() {
    language=$1
    LANG=$2 LC_ALL=$2 LANGUAGE=$1 start_program "$program"
    keys "$3" # the Meta Key button
    window_titled "$4" >/dev/null
    focus_main_window
    keys "$5" # the Meta Con button
    window_titled "$6" >/dev/null
    focus_main_window
    open_menu "$7"
    keys "$8" # the contrast check in the Attributes menu
    window_titled "$9" >/dev/null
    focus_main_window
    keys ctrl+e # the colour dialog
}

in_language de de_DE.UTF-8 alt+m Meta-Keywords alt+i Meta-Beschreibung alt+a k Kontrastprüfung
shows Datei Attribute Kopieren Rot Hintergrund "RGB-Werte" "Farbe besuchter Links" \
    "Meta-Keywords" "Geben Sie Schlüsselwörter ein, die Suchmaschinen auf Ihrer Seite finden sollen." \
    "Meta-Beschreibung" Leeren Fertig \
    "Kontrastprüfung" "Verhältnis" "Text auf Hintergrund" "Anpassen, bis erfüllt" \
    Farbauswahl Grundfarben "Farbe vom Bildschirm wählen" Abbrechen
sigterm_served

in_language fr fr_FR.UTF-8 alt+l "Mots-clés méta" alt+s "Description méta" alt+a c \
    "Vérification du contraste"
shows Fichier Attributs Copier Rouge Fond "Valeurs RVB" "Couleur des liens visités" \
    "Mots-clés méta" "Saisissez les mots-clés que les moteurs de recherche doivent repérer." \
    "Description méta" Effacer "Terminé" \
    "Vérification du contraste" Rapport "Texte sur le fond" "Rendre conforme" \
    "Sélectionner une couleur" "Couleurs de base" Annuler
sigterm_served

in_language es es_ES.UTF-8 alt+m "Palabras clave meta" alt+e "Descripción meta" alt+t c \
    "Comprobación de contraste"
shows Archivo Atributos Copiar Rojo Fondo "Valores RGB" "Color de enlaces visitados" \
    "Palabras clave meta" "Escriba las palabras clave que quiere que los buscadores detecten en su página." \
    "Descripción meta" Borrar Listo \
    "Comprobación de contraste" "Relación" "Texto sobre el fondo" "Ajustar hasta cumplir" \
    "Selecciona color" "Colores básicos" Cancelar
sigterm_served
echo "display_languages: every window reads in German, French and Spanish"
