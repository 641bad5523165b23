-- What every database of the module on the server needs before its schema scripts: Oracle's
-- functions (orafce), the schemas of the business areas, the functions the dialect
-- translator calls, and the table of applied migrations.
CREATE EXTENSION IF NOT EXISTS orafce;

CREATE SCHEMA IF NOT EXISTS korva;
CREATE SCHEMA IF NOT EXISTS korva_mat;
CREATE SCHEMA IF NOT EXISTS korva_ven;
CREATE SCHEMA IF NOT EXISTS korva_fis;
CREATE SCHEMA IF NOT EXISTS korva_fin;
CREATE SCHEMA IF NOT EXISTS korva_agr;
CREATE SCHEMA IF NOT EXISTS korva_pec;
CREATE SCHEMA IF NOT EXISTS korva_pcp;
CREATE SCHEMA IF NOT EXISTS korva_rh;
CREATE SCHEMA IF NOT EXISTS sys;
CREATE SCHEMA IF NOT EXISTS "BRIVENTO$AUD";

-- SYSDATE: the server's clock, to the second, without time zone (Oracle's DATE has none)
CREATE OR REPLACE FUNCTION public.korva_sysdate() RETURNS oracle.date
    LANGUAGE sql STABLE AS $$ SELECT localtimestamp(0)::oracle.date $$;

-- USER: the login, in upper case as the screens compare it
CREATE OR REPLACE FUNCTION public.korva_user() RETURNS text
    LANGUAGE sql STABLE AS $$ SELECT upper(session_user::text) $$;

-- A quotient as Oracle gives it: the translator divides by a numeric, whose division keeps
-- sixteen places or more ("2.0000000000000000" where Oracle writes 2). A quotient of another
-- type (a date difference is an interval here) passes as it is.
CREATE OR REPLACE FUNCTION public.korva_quotient(numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT trim_scale($1) $$;
CREATE OR REPLACE FUNCTION public.korva_quotient(double precision) RETURNS double precision
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION public.korva_quotient(interval) RETURNS interval
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 $$;

CREATE TABLE IF NOT EXISTS korva.versao_schema (
    versao numeric(9) PRIMARY KEY,
    aplicada_em oracle.date
);

-- LIKE on a date or a number compares the text Oracle converts it to: a date as the session
-- shows it ("02/2022" finds February 2022), a number in canonical form (0.5 is ".5")
CREATE OR REPLACE FUNCTION public.korva_texto(d timestamp) RETURNS text
    LANGUAGE sql STABLE AS $$ SELECT to_char(d, 'DD/MM/YYYY HH24:MI:SS') $$;
CREATE OR REPLACE FUNCTION public.korva_texto(n numeric) RETURNS text
    LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(trim_scale(n)::text, '^(-?)0\.', '\1.') $$;
-- An operand of || as Oracle writes it: a number in canonical form (a NUMBER(9,4) column's
-- 1 as "1", not "1.0000"); CHAR keeps its padding; anything else as its own text.
CREATE OR REPLACE FUNCTION public.korva_concat_parte(t text) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT t $$;
CREATE OR REPLACE FUNCTION public.korva_concat_parte(c character) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT concat(c) $$;
CREATE OR REPLACE FUNCTION public.korva_concat_parte(n numeric) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT public.korva_texto(n) $$;
-- each integer type and double precision of its own: without them an integer finds more than
-- one of the others
CREATE OR REPLACE FUNCTION public.korva_concat_parte(n double precision) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT public.korva_texto(n::numeric) $$;
CREATE OR REPLACE FUNCTION public.korva_concat_parte(n bigint) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT n::text $$;
CREATE OR REPLACE FUNCTION public.korva_concat_parte(n integer) RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT n::text $$;
CREATE OR REPLACE FUNCTION public.korva_concat_parte(x anynonarray) RETURNS text
    LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT concat(x) $$;
CREATE OR REPLACE FUNCTION public.korva_like(d timestamp, p text) RETURNS boolean
    LANGUAGE sql STABLE AS $$ SELECT public.korva_texto(d) LIKE p $$;
CREATE OR REPLACE FUNCTION public.korva_not_like(d timestamp, p text) RETURNS boolean
    LANGUAGE sql STABLE AS $$ SELECT public.korva_texto(d) NOT LIKE p $$;
CREATE OR REPLACE FUNCTION public.korva_like(n numeric, p text) RETURNS boolean
    LANGUAGE sql IMMUTABLE AS $$ SELECT public.korva_texto(n) LIKE p $$;
CREATE OR REPLACE FUNCTION public.korva_not_like(n numeric, p text) RETURNS boolean
    LANGUAGE sql IMMUTABLE AS $$ SELECT public.korva_texto(n) NOT LIKE p $$;
DO $$
BEGIN
    CREATE OPERATOR public.~~ (LEFTARG = timestamp, RIGHTARG = text, FUNCTION = public.korva_like,
                               NEGATOR = OPERATOR(public.!~~));
    CREATE OPERATOR public.!~~ (LEFTARG = timestamp, RIGHTARG = text, FUNCTION = public.korva_not_like,
                                NEGATOR = OPERATOR(public.~~));
    CREATE OPERATOR public.~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = public.korva_like,
                               NEGATOR = OPERATOR(public.!~~));
    CREATE OPERATOR public.!~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = public.korva_not_like,
                                NEGATOR = OPERATOR(public.~~));
EXCEPTION WHEN duplicate_function OR duplicate_object THEN
    NULL;  -- made by an earlier creation
END
$$;
