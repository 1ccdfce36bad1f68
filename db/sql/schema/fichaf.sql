-- The financial record rows. Kept per connection, so that two users building records at the same time
-- neither read nor delete each other's rows.
CREATE GLOBAL TEMPORARY TABLE fichaf (
  emp_cod  INTEGER NOT NULL,
  fun_cod  INTEGER NOT NULL,
  cal_pro  INTEGER NOT NULL,
  cal_nom  VARCHAR(40),
  cal_ref  SMALLINT DEFAULT 0 NOT NULL,
  cal_jan  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_fev  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_mar  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_abr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_mai  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_jun  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_jul  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_ago  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_set  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_out  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_nov  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_dez  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cal_tot  NUMERIC(18,4) DEFAULT 0 NOT NULL
) ON COMMIT PRESERVE ROWS;
