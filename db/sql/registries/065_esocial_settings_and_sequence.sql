-- eSocial settings of an employer and the procedures of the calculation sequence.

SET TERM ^ ;

-- Standard place of an item in the calculation: the order in which the calculation engine tests the
-- item codes of its pay-item routines (item 12 first, as it is never calculated; the overtime items
-- 500 to 599 together; every code without a routine of its own after the named ones; CPMF, which
-- the engine computes after the whole sequence, last). The absences (5012, 5051 and their rest 5038)
-- lower the salary that the premiums, the family allowance, INSS and income tax are worked on, so they
-- are placed in the first zone with the pay items, right after the salary (zona 1; the other
-- deductions are zona 2). The alimony is worked on the pay left after INSS and is itself deducted from
-- the income-tax bases, so it comes after INSS and before the income-tax items.
--    1 12 complemento 13º          14 17 quinquênio               27 5003 IRF férias
--    2 1 salário mensal            15 600 adicional noturno       28 5023 IRF férias indenizadas
--    3 5007 contribuição sindical  16 18 comissões                29 99 salário-família
--    4 5036 mensalidade sindical   17 500-599 horas extras        30 67 hora atividade
--    5 5018 reversão salarial      18 26 diárias                  31 5027 refeições
--    6 5012 faltas e atrasos       19 31 verba com DSR            32 5029 cesta básica
--    7 5051 atrasos, 5038 DSR      20 8 periculosidade            33 5030 café da manhã
--    8 32 verba percentual         21 5017 confederativa          34 5020 vale-transporte
--    9 68 verba adicional          22 5001 INSS                   35 5034 assistência médica
--   10 7 insalubridade             23 5004 INSS 13º               36 5040 seguro de vida
--   11 14 anuênio                  24 5010 pensão de alimentos    37 any other code
--   12 15 biênio                   25 5002 IRF                    38 93 CPMF
--   13 16 triênio                  26 5022 IRF 13º
CREATE OR ALTER PROCEDURE ordemscm (cod INTEGER)
RETURNS (ordem INTEGER, zona INTEGER)
AS
BEGIN
  zona = IIF(cod > 5000 AND cod NOT IN (5012, 5038, 5051), 2, 1);
  ordem = CASE
    WHEN cod = 12 THEN 1      WHEN cod = 1 THEN 2       WHEN cod = 5007 THEN 3
    WHEN cod = 5036 THEN 4    WHEN cod = 5018 THEN 5    WHEN cod = 5012 THEN 6
    WHEN cod IN (5051, 5038) THEN 7 WHEN cod = 32 THEN 8      WHEN cod = 68 THEN 9
    WHEN cod = 7 THEN 10      WHEN cod = 14 THEN 11     WHEN cod = 15 THEN 12
    WHEN cod = 16 THEN 13     WHEN cod = 17 THEN 14     WHEN cod = 600 THEN 15
    WHEN cod = 18 THEN 16     WHEN cod BETWEEN 500 AND 599 THEN 17
    WHEN cod = 26 THEN 18     WHEN cod = 31 THEN 19     WHEN cod = 8 THEN 20
    WHEN cod = 5017 THEN 21   WHEN cod = 5001 THEN 22   WHEN cod = 5004 THEN 23
    WHEN cod = 5010 THEN 24   WHEN cod = 5002 THEN 25   WHEN cod = 5022 THEN 26
    WHEN cod = 5003 THEN 27   WHEN cod = 5023 THEN 28   WHEN cod = 99 THEN 29
    WHEN cod = 67 THEN 30     WHEN cod = 5027 THEN 31   WHEN cod = 5029 THEN 32
    WHEN cod = 5030 THEN 33   WHEN cod = 5020 THEN 34   WHEN cod = 5034 THEN 35
    WHEN cod = 5040 THEN 36   WHEN cod = 93 THEN 38
    ELSE 37
  END;
  SUSPEND;
END^

-- Both procedures answer with the number of rows of the sequence.
-- They write the positions of an employer's sequence from the rows parked at negative positions, in the
-- order given by the caller: rows of the first zone (pay items up to 5000 for the standard order,
-- rows up to position 500 when renumbering) from 1 on, the rest from 501 on (right after the first
-- zone should it ever hold more than 500 rows).
-- Parking turns every position p into -p-1, so that no two rows meet on a key while they move.

-- Rewrites the employer's sequence in the standard order: the same items, pay items (codes up to
-- 5000) and the absences first, then the calculation's own items, each zone in the engine's order,
-- equal places by code.
CREATE OR ALTER PROCEDURE recodificarscm (emp INTEGER)
RETURNS (linhas INTEGER)
AS
DECLARE seq INTEGER;
DECLARE zona INTEGER;
DECLARE n1 INTEGER = 0;
DECLARE n2 INTEGER = 0;
DECLARE novo INTEGER;
BEGIN
  UPDATE scm SET scmseq = -scmseq - 1 WHERE empreg = :emp AND scmseq >= 0;
  FOR SELECT s.scmseq, o.zona
      FROM scm s
      LEFT JOIN ordemscm (COALESCE(s.scmcod, 0)) o ON 1 = 1
      WHERE s.empreg = :emp AND s.scmseq < 0
      ORDER BY 2, o.ordem, s.scmcod, s.scmseq DESC
      INTO :seq, :zona
  DO
  BEGIN
    IF (zona = 1) THEN
    BEGIN
      n1 = n1 + 1;
      novo = n1;
    END
    ELSE
    BEGIN
      n2 = n2 + 1;
      novo = MAXVALUE(500, n1) + n2;
    END
    UPDATE scm SET scmseq = :novo WHERE empreg = :emp AND scmseq = :seq;
  END
  linhas = n1 + n2;
END^

-- Renumbers the employer's sequence keeping its order: the rows up to position 500 become 1, 2, 3 ...
-- and the rows from 501 on become 501, 502, 503 ...
CREATE OR ALTER PROCEDURE renumerarscm (emp INTEGER)
RETURNS (linhas INTEGER)
AS
DECLARE seq INTEGER;
DECLARE n1 INTEGER = 0;
DECLARE n2 INTEGER = 0;
DECLARE novo INTEGER;
BEGIN
  UPDATE scm SET scmseq = -scmseq - 1 WHERE empreg = :emp AND scmseq >= 0;
  -- Parked positions run backwards: the highest parked value is the first row.
  FOR SELECT scmseq FROM scm WHERE empreg = :emp AND scmseq < 0 ORDER BY scmseq DESC INTO :seq
  DO
  BEGIN
    IF (-seq - 1 <= 500) THEN
    BEGIN
      n1 = n1 + 1;
      novo = n1;
    END
    ELSE
    BEGIN
      n2 = n2 + 1;
      novo = 500 + n2;
    END
    UPDATE scm SET scmseq = :novo WHERE empreg = :emp AND scmseq = :seq;
  END
  linhas = n1 + n2;
END^

SET TERM ; ^
