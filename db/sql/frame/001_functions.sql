SET TERM ^ ;

-- The vkt_* routines the program's statements call, as PSQL functions.
-- Texts are 1-based like the statements expect; a null argument gives null.

CREATE OR ALTER FUNCTION vkt_len (s VARCHAR(32765) CHARACTER SET WIN1252) RETURNS INTEGER
AS
BEGIN
  RETURN CHAR_LENGTH(s);
END^

-- Part of a text: qtd characters from position ini (positions before 1 count from 1).
CREATE OR ALTER FUNCTION vkt_copy (s VARCHAR(32765) CHARACTER SET WIN1252, ini INTEGER, qtd INTEGER)
RETURNS VARCHAR(1000) CHARACTER SET WIN1252
AS
BEGIN
  IF (s IS NULL OR ini IS NULL OR qtd IS NULL) THEN RETURN NULL;
  IF (ini < 1) THEN
  BEGIN
    qtd = qtd + ini - 1;
    ini = 1;
  END
  IF (qtd <= 0) THEN RETURN '';
  RETURN SUBSTRING(s FROM ini FOR qtd);
END^

CREATE OR ALTER FUNCTION vkt_year (d DATE) RETURNS INTEGER
AS
BEGIN
  RETURN EXTRACT(YEAR FROM d);
END^

CREATE OR ALTER FUNCTION vkt_month (d DATE) RETURNS INTEGER
AS
BEGIN
  RETURN EXTRACT(MONTH FROM d);
END^

CREATE OR ALTER FUNCTION vkt_space (n INTEGER) RETURNS VARCHAR(1000) CHARACTER SET WIN1252
AS
BEGIN
  IF (n IS NULL) THEN RETURN NULL;
  IF (n <= 0) THEN RETURN '';
  RETURN LPAD('', n, ' ');
END^

-- A date from year, month and day; an impossible date is an error, never a silent other day.
CREATE OR ALTER FUNCTION vkt_encdate (y INTEGER, m INTEGER, d INTEGER) RETURNS DATE
AS
BEGIN
  IF (y IS NULL OR m IS NULL OR d IS NULL) THEN RETURN NULL;
  RETURN CAST(LPAD(y, 4, '0') || '-' || LPAD(m, 2, '0') || '-' || LPAD(d, 2, '0') AS DATE);
END^

CREATE OR ALTER FUNCTION vkt_monthstart (y INTEGER, m INTEGER) RETURNS DATE
AS
BEGIN
  RETURN vkt_encdate(y, m, 1);
END^

CREATE OR ALTER FUNCTION vkt_monthend (y INTEGER, m INTEGER) RETURNS DATE
AS
BEGIN
  RETURN DATEADD(-1 DAY TO DATEADD(1 MONTH TO vkt_encdate(y, m, 1)));
END^

-- Months added keep the day, or take the month's last day when it is shorter (31 Jan + 1 = 28/29 Feb).
CREATE OR ALTER FUNCTION vkt_incmonth (d DATE, n INTEGER) RETURNS DATE
AS
BEGIN
  RETURN DATEADD(n MONTH TO d);
END^

CREATE OR ALTER FUNCTION vkt_incday (d DATE, n INTEGER) RETURNS DATE
AS
BEGIN
  RETURN DATEADD(n DAY TO d);
END^

CREATE OR ALTER FUNCTION vkt_trim (s VARCHAR(32765) CHARACTER SET WIN1252) RETURNS VARCHAR(1000) CHARACTER SET WIN1252
AS
BEGIN
  RETURN TRIM(s);
END^

-- Left-pads with the first character of c up to qtd characters; a longer text is kept whole.
CREATE OR ALTER FUNCTION vkt_padl (s VARCHAR(32765) CHARACTER SET WIN1252, c VARCHAR(10) CHARACTER SET WIN1252, qtd INTEGER)
RETURNS VARCHAR(1000) CHARACTER SET WIN1252
AS
BEGIN
  IF (s IS NULL OR qtd IS NULL) THEN RETURN NULL;
  IF (CHAR_LENGTH(s) >= qtd) THEN RETURN s;
  IF (c IS NULL OR c = '') THEN c = ' ';
  RETURN LPAD(s, qtd, SUBSTRING(c FROM 1 FOR 1));
END^

-- Month name in capitals, a slash and the year: 'MARCO/2024'.
CREATE OR ALTER FUNCTION vkt_monthyearname (d DATE) RETURNS VARCHAR(20) CHARACTER SET WIN1252
AS
BEGIN
  IF (d IS NULL) THEN RETURN NULL;
  RETURN DECODE(EXTRACT(MONTH FROM d), 1, 'JANEIRO', 2, 'FEVEREIRO', 3, 'MARCO', 4, 'ABRIL', 5, 'MAIO',
                6, 'JUNHO', 7, 'JULHO', 8, 'AGOSTO', 9, 'SETEMBRO', 10, 'OUTUBRO', 11, 'NOVEMBRO',
                12, 'DEZEMBRO') || '/' || EXTRACT(YEAR FROM d);
END^

-- Exact decimal rounding, halves away from zero.
CREATE OR ALTER FUNCTION vkt_rounddec (v NUMERIC(18,4), decimals INTEGER) RETURNS NUMERIC(18,4)
AS
BEGIN
  RETURN ROUND(v, decimals);
END^

-- The one list of national holidays, which every calendar of the program reads (the shift's days, the
-- rotation builder, the weekly rest). The holidays fixed by law (Leis 662/1949, 6.802/1980, 10.607/2002
-- and 14.759/2023): 1 January, 21 April, 1 May, 7 September, 12 October, 2 and 15 November, 20 November
-- from 2024 and 25 December.
CREATE OR ALTER FUNCTION fn_feriadonacional (dia DATE) RETURNS SMALLINT
AS
DECLARE m INTEGER;
DECLARE d INTEGER;
BEGIN
  m = EXTRACT(MONTH FROM dia);
  d = EXTRACT(DAY FROM dia);
  IF ((m = 1 AND d = 1) OR (m = 4 AND d = 21) OR (m = 5 AND d = 1) OR (m = 9 AND d = 7) OR (m = 10 AND d = 12)
      OR (m = 11 AND d IN (2, 15)) OR (m = 11 AND d = 20 AND EXTRACT(YEAR FROM dia) >= 2024)
      OR (m = 12 AND d = 25)) THEN
    RETURN 1;
  RETURN 0;
END^

-- The business day on or before a date: a due date that falls on a Saturday, a Sunday or a national
-- holiday moves back to the business day before it, as the federal taxes and the GPS are moved (Lei
-- 11.196/2005 art. 70, MP 2.158-35/2001 art. 18, Lei 8.212/1991 art. 30).
CREATE OR ALTER FUNCTION fn_diautilanterior (dia DATE) RETURNS DATE
AS
BEGIN
  IF (dia IS NULL) THEN RETURN NULL;
  WHILE (EXTRACT(WEEKDAY FROM dia) IN (0, 6) OR fn_feriadonacional(dia) = 1) DO
    dia = DATEADD(-1 DAY TO dia);
  RETURN dia;
END^

SET TERM ; ^
