#!/usr/bin/env bash
# Runs every export of two corvelo binaries over the same projects and compares the files byte
# for byte: a check that a change meant to leave the exports alone does leave them alone.
#
#   scripts/compare-exports.sh OLD_CORVELO NEW_CORVELO [WORK_FOLDER]
#
# The projects: the REFI-QDA files in tests/data/refi-qda (Corvelo's own export, QualCoder's
# file and the other program's project with its code mapping), each imported once by OLD, and
# a team's project made from the first with OLD's copy-for-coder and merge; then copied so that
# each binary works on a copy of its own. Each binary then writes the evocation
# CSV, the Gephi files of a few field pairs, the reports (charts, matrix, metrics) in a dark and
# a light theme, the REFI-QDA export (also unpacked, part by part), the crosstab and agreement
# results (text and JSON) and the excerpt report as ODT, HTML and PDF.
#
# Prints one line per file: its name, its size under OLD and NEW, and "igual", "diferente" or
# "falta". A PDF embeds the time it was written: a PDF that differs only there is "igual fora da
# data". An ODT's zip headers carry the time it was written: one whose parts are the same, byte
# for byte, is "igual fora da hora no zip". Exits 0 when every file is the same, 1 otherwise, 2 on wrong use.
set -u

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "Uso: $0 CORVELO_ANTIGO CORVELO_NOVO [PASTA_DE_TRABALHO]" >&2
    exit 2
fi
old_bin=$(realpath "$1")
new_bin=$(realpath "$2")
for bin in "$old_bin" "$new_bin"; do
    if [[ ! -x $bin ]]; then
        echo "Não é um executável: $bin" >&2
        exit 2
    fi
done
data=$(realpath "$(dirname "$0")/../tests/data/refi-qda")
work=${3:-$(mktemp -d -t corvelo-compare.XXXXXX)}
mkdir -p "$work"
work=$(realpath "$work")

# Same clock zone, no window, and Qt's hashes unseeded (the PDF writer orders its fonts by a hash).
export TZ=America/Sao_Paulo QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 LC_ALL=C.UTF-8
# Settings (the stored theme) kept apart from the user's own.
export XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$XDG_CONFIG_HOME" "$HOME"

log=$work/log.txt
: >"$log"
run() { # run BINARY ARGS... : output and errors to the log, failures noted there
    echo "\$ $*" >>"$log"
    "$@" >>"$log" 2>&1 || echo "(falhou: código $?)" >>"$log"
}
capture() { # capture FILE BINARY ARGS... : the command's standard output into FILE
    local file=$1
    shift
    echo "\$ $* > $file" >>"$log"
    "$@" >"$file" 2>>"$log" || echo "(falhou: código $?)" >>"$log"
}

# The source projects, imported once by the old binary.
src=$work/src
rm -rf "$src" "$work/old" "$work/new"
mkdir -p "$src"
(cd "$data/outro_programa" && zip -qrX "$src/outro_programa.qdpx" project.qde Sources)
run "$old_bin" import-qdpx "$data/qualcoder/bairros-corvelo.qdpx" "$src/bairros_corvelo"
run "$old_bin" import-qdpx "$data/qualcoder/bairros-qualcoder.qdpx" "$src/bairros_qualcoder"
run "$old_bin" import-qdpx --mapping "$data/outro_programa/mapeamento.json" \
    "$src/outro_programa.qdpx" "$src/outro_programa"
# A team: a copy of Corvelo's project for the coder Bruno (this one's coder is Ana) with the
# evocations, into which Ana's evocations are merged, so that the coders' names are exported.
cp -r "$src/bairros_corvelo" "$src/ana"
run "$old_bin" copy-for-coder "$src/ana" "$src/equipe" --coder Bruno --own-coder Ana \
    --with-evocations
run "$old_bin" merge "$src/equipe" "$src/ana"
rm -rf "$src/ana"
projects=(bairros_corvelo bairros_qualcoder outro_programa equipe)
for p in "${projects[@]}"; do
    if [[ ! -f $src/$p/projeto.tavessa ]]; then
        echo "A importação de $p falhou (veja $log)" >&2
        exit 2
    fi
done

exports() { # exports SIDE BINARY
    local side=$1 bin=$2
    mkdir -p "$work/$side"
    cp -r "$src/." "$work/$side/projects"
    for p in "${projects[@]}"; do
        local project=$work/$side/projects/$p out=$work/$side/out/$p
        mkdir -p "$out"
        run "$bin" export-csv "$project" -o "$out/evocacoes.csv"
        run "$bin" export-csv "$project" --where genero=Feminino -o "$out/evocacoes_feminino.csv"
        for pair in "categoria espacialidade" "sujeito elementos" "entrevista periodo" \
            "evocacao sujeito_relacao"; do
            read -r a b <<<"$pair"
            run "$bin" export-gephi "$project" "$a" "$b" -o "$out/gephi_${a}_$b"
        done
        for theme in dark light gruvbox_light; do
            run "$bin" report "$project" --theme "$theme" -o "$out/relatorio_$theme"
        done
        run "$bin" export-qdpx "$project" -o "$out/projeto.qdpx"
        if [[ -f $out/projeto.qdpx ]]; then
            mkdir -p "$out/projeto.qdpx.partes"
            unzip -q -o "$out/projeto.qdpx" -d "$out/projeto.qdpx.partes"
        fi
        for rows in categoria espacialidade; do
            for by in genero bairro; do
                capture "$out/cruzamento_${rows}_$by.txt" "$bin" crosstab "$project" \
                    --rows "$rows" --by "$by"
                capture "$out/cruzamento_${rows}_$by.json" "$bin" crosstab "$project" \
                    --rows "$rows" --by "$by" --json
            done
        done
        capture "$out/cruzamento_categoria_idade.txt" "$bin" crosstab "$project" \
            --rows categoria --by idade --bins 18-29,30-59,60-
        for ext in odt html pdf; do
            run "$bin" excerpts "$project" -o "$out/trechos.$ext"
        done
        run "$bin" excerpts "$project" --group-by sujeito -o "$out/trechos_sujeito.html"
        run "$bin" excerpts "$project" --group-by espacialidade -o "$out/trechos_espacialidade.odt"
    done
    local out=$work/$side/out/concordancia
    mkdir -p "$out"
    capture "$out/corvelo_qualcoder.txt" "$bin" agreement "$work/$side/projects/bairros_corvelo" \
        "$work/$side/projects/bairros_qualcoder"
    capture "$out/corvelo_qualcoder.json" "$bin" agreement "$work/$side/projects/bairros_corvelo" \
        "$work/$side/projects/bairros_qualcoder" --json
}

exports old "$old_bin"
exports new "$new_bin"

without_pdf_date() {
    sed -E 's|/CreationDate \(D:[^)]*\)|/CreationDate ()|g' "$1"
}
# Two zip files (ODT, REFI-QDA) holding the same parts with the same bytes, in the same order:
# they then differ only in the times of the zip's own headers.
same_parts() {
    local a=$1 b=$2 name
    cmp -s <(unzip -Z1 "$a") <(unzip -Z1 "$b") || return 1
    while IFS= read -r name; do
        cmp -s <(unzip -p "$a" "$name") <(unzip -p "$b" "$name") || return 1
    done < <(unzip -Z1 "$a")
}

differ=0
printf '%-70s %10s %10s  %s\n' arquivo antigo novo resultado
mapfile -t files < <(cd "$work" && { (cd old/out && find . -type f) && (cd new/out && find . -type f); } |
    sed 's|^\./||' | LC_ALL=C sort -u)
for f in "${files[@]}"; do
    o=$work/old/out/$f
    n=$work/new/out/$f
    os=$([[ -f $o ]] && stat -c %s "$o" || echo -)
    ns=$([[ -f $n ]] && stat -c %s "$n" || echo -)
    if [[ ! -f $o || ! -f $n ]]; then
        verdict=falta
        differ=1
    elif cmp -s "$o" "$n"; then
        verdict=igual
    elif [[ $f == *.pdf ]] && cmp -s <(without_pdf_date "$o") <(without_pdf_date "$n"); then
        verdict="igual fora da data"
    elif [[ $f == *.odt || $f == *.qdpx ]] && same_parts "$o" "$n"; then
        verdict="igual fora da hora no zip"
    else
        verdict=diferente
        differ=1
    fi
    printf '%-70s %10s %10s  %s\n' "$f" "$os" "$ns" "$verdict"
done
failures=$(grep -c '^(falhou' "$log")
echo "${#files[@]} arquivo(s); $failures comando(s) com erro; pasta de trabalho: $work (comandos e mensagens em log.txt)"
exit $differ
