-- Record 30 of the SEFIP file: a worker under a taker; r30son 1 marks the worker for the file. The amounts are
-- numbers that the writer formats.
-- One row per establishment, competence, kind of payroll (7: complementary terminations) and FPAS.
-- Each positional column is named after the position where its field starts and is as wide as the
-- field; its default is the layout's content for that field.
CREATE TABLE r30 (
  r30emp    INTEGER NOT NULL,
  r30mac    DATE NOT NULL,
  r30esp    SMALLINT DEFAULT 0 NOT NULL,
  r30fpa    VARCHAR(3) DEFAULT '' NOT NULL,
  r30cgc    VARCHAR(14) DEFAULT '' NOT NULL,
  r30rec    INTEGER NOT NULL,
  r30cod    INTEGER NOT NULL,
  r30son    SMALLINT DEFAULT 1 NOT NULL,
  r30sfa    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  r30mat    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  r30mat13  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  r30001    CHAR(2) DEFAULT '30' NOT NULL,
  r30003    CHAR(1) DEFAULT '' NOT NULL,
  r30004    CHAR(14) DEFAULT '00000000000000' NOT NULL,
  r30018    CHAR(1) DEFAULT '' NOT NULL,
  r30019    CHAR(14) DEFAULT '' NOT NULL,
  r30033    CHAR(11) DEFAULT '' NOT NULL,
  r30044    CHAR(8) DEFAULT '' NOT NULL,
  r30052    CHAR(2) DEFAULT '00' NOT NULL,
  r30054    CHAR(70) DEFAULT '' NOT NULL,
  r30124    CHAR(11) DEFAULT '' NOT NULL,
  r30135    CHAR(7) DEFAULT '' NOT NULL,
  r30142    CHAR(5) DEFAULT '' NOT NULL,
  r30147    CHAR(8) DEFAULT '' NOT NULL,
  r30155    CHAR(8) DEFAULT '' NOT NULL,
  r30163    CHAR(5) DEFAULT '' NOT NULL,
  r30168    NUMERIC(18,2) DEFAULT 0 NOT NULL,
  r30183    NUMERIC(18,2) DEFAULT 0 NOT NULL,
  r30198    CHAR(2) DEFAULT '' NOT NULL,
  r30200    CHAR(2) DEFAULT '' NOT NULL,
  r30202    NUMERIC(18,2) DEFAULT 0 NOT NULL,
  r30217    NUMERIC(18,2) DEFAULT 0 NOT NULL,
  r30232    NUMERIC(18,2) DEFAULT 0 NOT NULL,
  r30247    NUMERIC(18,2) DEFAULT 0 NOT NULL,
  r30262    CHAR(98) DEFAULT '' NOT NULL,
  r30360    CHAR(1) DEFAULT '*' NOT NULL,
  CONSTRAINT pk_r30 PRIMARY KEY (r30emp, r30mac, r30esp, r30fpa, r30cgc, r30rec, r30cod)
);
