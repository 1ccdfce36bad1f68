-- Record 20 of the SEFIP file: a service taker or cost centre; r20son 1 marks it for the file.
-- One row per establishment, competence, kind of payroll (7: complementary terminations) and FPAS.
-- Each positional column is named after the position where its field starts and is as wide as the
-- field; its default is the layout's content for that field.
CREATE TABLE r20 (
  r20emp    INTEGER NOT NULL,
  r20mac    DATE NOT NULL,
  r20esp    SMALLINT DEFAULT 0 NOT NULL,
  r20fpa    VARCHAR(3) DEFAULT '' NOT NULL,
  r20cgc    VARCHAR(14) DEFAULT '' NOT NULL,
  r20rec    INTEGER NOT NULL,
  r20pcc    INTEGER DEFAULT 0 NOT NULL,
  r20son    SMALLINT DEFAULT 1 NOT NULL,
  r20sfa    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  r20003    CHAR(1) DEFAULT '' NOT NULL,
  r20004    CHAR(14) DEFAULT '00000000000000' NOT NULL,
  r20018    CHAR(1) DEFAULT '' NOT NULL,
  r20019    CHAR(14) DEFAULT '' NOT NULL,
  r20054    CHAR(40) DEFAULT '' NOT NULL,
  r20094    CHAR(50) DEFAULT '' NOT NULL,
  r20144    CHAR(20) DEFAULT '' NOT NULL,
  r20164    CHAR(8) DEFAULT '' NOT NULL,
  r20172    CHAR(20) DEFAULT '' NOT NULL,
  r20192    CHAR(2) DEFAULT '' NOT NULL,
  r20194    CHAR(4) DEFAULT '' NOT NULL,
  r20243    CHAR(15) DEFAULT '000000000000000' NOT NULL,
  r20258    CHAR(15) DEFAULT '000000000000000' NOT NULL,
  CONSTRAINT pk_r20 PRIMARY KEY (r20emp, r20mac, r20esp, r20fpa, r20cgc, r20rec)
);
