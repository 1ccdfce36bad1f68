-- Rows of one salary-correction call, gathered before anything is written so that the result does not
-- depend on how far the caller fetches.
CREATE GLOBAL TEMPORARY TABLE tmp_correcao (
  seq      INTEGER NOT NULL,
  fun_cod  INTEGER,
  tab_cod  INTEGER,
  fun_nom  VARCHAR(60),
  cen_tro  VARCHAR(60),
  fun_adm  DATE,
  fun_cao  VARCHAR(40),
  fun_sal  NUMERIC(18,4),
  salario  NUMERIC(18,4),
  fun_pag  INTEGER
) ON COMMIT DELETE ROWS;
