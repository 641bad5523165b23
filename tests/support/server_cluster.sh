#!/bin/sh
# The throwaway PostgreSQL cluster of the tests, on a temporary folder and a free loopback
# port. initdb refuses root: run as root, the cluster belongs to the postgres system user.
#   server_cluster.sh start STATE_DIR KORVA_DB   (STATE_DIR gets port, pgpass and dir)
#   server_cluster.sh stop STATE_DIR
set -eu
action=$1
state=$2
bin=$(pg_config --bindir 2>/dev/null || echo /usr/lib/postgresql/15/bin)
[ -x "$bin/initdb" ] || bin=/usr/lib/postgresql/15/bin

as_owner() {
    if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop() {
    [ -f "$state/dir" ] || return 0
    dir=$(cat "$state/dir")
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    rm -f "$state/dir" "$state/port" "$state/pgpass"
}

case $action in
stop)
    stop
    ;;
start)
    korva_db=$3
    stop  # a cluster left by a run that was killed
    mkdir -p "$state"
    dir=$(mktemp -d /tmp/korva-pg.XXXXXX)
    echo "$dir" >"$state/dir"
    [ "$(id -u)" = 0 ] && chown postgres "$dir"
    password=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
    (umask 077 && echo "$password" >"$dir/pw")
    [ "$(id -u)" = 0 ] && chown postgres "$dir/pw"
    as_owner "$bin/initdb" -D "$dir/data" -U postgres --pwfile="$dir/pw" --auth-local=trust \
        --auth-host=scram-sha-256 --locale=C.UTF-8 -E UTF8 >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log"; stop; exit 1; }
    rm -f "$dir/pw"
    started=
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        port=$((20000 + $(od -An -N2 -tu2 /dev/urandom) % 30000))
        if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
            -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300" \
            start >/dev/null 2>&1; then
            started=1
            break
        fi
    done
    [ -n "$started" ] || { cat "$dir/server.log"; stop; exit 1; }
    echo "$port" >"$state/port"
    (umask 077 && printf '127.0.0.1:%s:*:*:%s\n' "$port" "$password" >"$state/pgpass")
    export PGPASSFILE="$state/pgpass"
    admin="postgresql://postgres@127.0.0.1:$port"
    psql="psql -X -q -v ON_ERROR_STOP=1"
    # the module's default user logs in as korva and owns a template database with the
    # module's schema, which every test copies; the compatibility extension is the
    # administrator's to install
    # the roles korva-db create grants to: the module's rights, and publishing's, which alone
    # reads the integration service's password; a user of each logs in to check them. The
    # module's user publishes, as it holds publishing's role on the embedded engine
    $psql "$admin/postgres" -c "CREATE ROLE korva LOGIN PASSWORD '$password'" \
        -c "CREATE ROLE korva_user NOLOGIN" -c "CREATE ROLE korva_publicacao NOLOGIN IN ROLE korva_user" \
        -c "CREATE ROLE leitor LOGIN PASSWORD '$password' IN ROLE korva_user" \
        -c "CREATE ROLE publicador LOGIN PASSWORD '$password' IN ROLE korva_publicacao" \
        -c "GRANT korva_publicacao TO korva" \
        -c "CREATE DATABASE korva_modelo OWNER korva" >/dev/null
    $psql "$admin/korva_modelo" -c "CREATE EXTENSION orafce" >/dev/null
    "$korva_db" create "postgresql://korva@127.0.0.1:$port/korva_modelo?passfile=$state/pgpass" ||
        { stop; exit 1; }
    $psql "$admin/postgres" -c "CREATE DATABASE korva_demo TEMPLATE korva_modelo OWNER korva" >/dev/null
    "$korva_db" create "postgresql://korva@127.0.0.1:$port/korva_demo?passfile=$state/pgpass" --demo ||
        { stop; exit 1; }
    # the demo's other users log in with the module's rights
    for user in demo compras fiscal ana; do
        $psql "$admin/postgres" -c "CREATE ROLE $user LOGIN PASSWORD '$password' IN ROLE korva" >/dev/null
    done
    ;;
*)
    echo "usage: $0 start STATE_DIR KORVA_DB | stop STATE_DIR" >&2
    exit 2
    ;;
esac
