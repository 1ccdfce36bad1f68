-- Record 21 of the SEFIP file: additional information of the taker.
-- One row per establishment, competence, kind of payroll (7: complementary terminations) and FPAS.
-- Each positional column is named after the position where its field starts and is as wide as the
-- field; its default is the layout's content for that field.
CREATE TABLE r21 (
  r21emp    INTEGER NOT NULL,
  r21mac    DATE NOT NULL,
  r21esp    SMALLINT DEFAULT 0 NOT NULL,
  r21fpa    VARCHAR(3) DEFAULT '' NOT NULL,
  r21cgc    VARCHAR(14) DEFAULT '' NOT NULL,
  r21rec    INTEGER NOT NULL,
  r21pcc    INTEGER DEFAULT 0 NOT NULL,
  r21003    CHAR(1) DEFAULT '' NOT NULL,
  r21004    CHAR(14) DEFAULT '00000000000000' NOT NULL,
  r21018    CHAR(1) DEFAULT '' NOT NULL,
  r21019    CHAR(14) DEFAULT '' NOT NULL,
  r21054    CHAR(15) DEFAULT '000000000000000' NOT NULL,
  r21069    CHAR(6) DEFAULT '' NOT NULL,
  r21075    CHAR(6) DEFAULT '' NOT NULL,
  r21081    CHAR(15) DEFAULT '000000000000000' NOT NULL,
  r21096    CHAR(15) DEFAULT '000000000000000' NOT NULL,
  CONSTRAINT pk_r21 PRIMARY KEY (r21emp, r21mac, r21esp, r21fpa, r21cgc, r21rec)
);
