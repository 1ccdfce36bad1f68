-- Record 32 of the SEFIP file: a movement of a worker; the code r32124 and the date r32126 are part of the key.
-- One row per establishment, competence, kind of payroll (7: complementary terminations) and FPAS.
-- Each positional column is named after the position where its field starts and is as wide as the
-- field; its default is the layout's content for that field.
CREATE TABLE r32 (
  r32emp    INTEGER NOT NULL,
  r32mac    DATE NOT NULL,
  r32esp    SMALLINT DEFAULT 0 NOT NULL,
  r32fpa    VARCHAR(3) DEFAULT '' NOT NULL,
  r32cgc    VARCHAR(14) DEFAULT '' NOT NULL,
  r32rec    INTEGER NOT NULL,
  r32cod    INTEGER NOT NULL,
  r32001    CHAR(2) DEFAULT '32' NOT NULL,
  r32003    CHAR(1) DEFAULT '' NOT NULL,
  r32004    CHAR(14) DEFAULT '00000000000000' NOT NULL,
  r32018    CHAR(1) DEFAULT '' NOT NULL,
  r32019    CHAR(14) DEFAULT '' NOT NULL,
  r32033    CHAR(11) DEFAULT '' NOT NULL,
  r32044    CHAR(8) DEFAULT '' NOT NULL,
  r32052    CHAR(2) DEFAULT '00' NOT NULL,
  r32054    CHAR(70) DEFAULT '' NOT NULL,
  r32124    CHAR(2) DEFAULT '' NOT NULL,
  r32126    CHAR(8) DEFAULT '' NOT NULL,
  r32134    CHAR(1) DEFAULT '' NOT NULL,
  r32135    CHAR(225) DEFAULT '' NOT NULL,
  r32360    CHAR(1) DEFAULT '*' NOT NULL,
  CONSTRAINT pk_r32 PRIMARY KEY (r32emp, r32mac, r32esp, r32fpa, r32cgc, r32rec, r32cod, r32124, r32126)
);
