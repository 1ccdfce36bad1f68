-- Record 00 of the SEFIP file: the header, for the workbenches and reports; the file's header is built from the
-- registries.
-- One row per establishment, competence, kind of payroll (7: complementary terminations) and FPAS.
-- Each positional column is named after the position where its field starts and is as wide as the
-- field; its default is the layout's content for that field.
CREATE TABLE r00 (
  r00emp    INTEGER NOT NULL,
  r00mac    DATE NOT NULL,
  r00esp    SMALLINT DEFAULT 0 NOT NULL,
  r00fpa    VARCHAR(3) DEFAULT '' NOT NULL,
  r00055    CHAR(1) DEFAULT '' NOT NULL,
  r00056    CHAR(14) DEFAULT '00000000000000' NOT NULL,
  r00070    CHAR(30) DEFAULT '' NOT NULL,
  r00100    CHAR(20) DEFAULT '' NOT NULL,
  r00120    CHAR(50) DEFAULT '' NOT NULL,
  r00170    CHAR(20) DEFAULT '' NOT NULL,
  r00190    CHAR(8) DEFAULT '' NOT NULL,
  r00198    CHAR(20) DEFAULT '' NOT NULL,
  r00218    CHAR(2) DEFAULT '' NOT NULL,
  r00220    CHAR(12) DEFAULT '000000000000' NOT NULL,
  r00232    CHAR(60) DEFAULT '' NOT NULL,
  r00292    CHAR(6) DEFAULT '' NOT NULL,
  r00301    CHAR(1) DEFAULT '1' NOT NULL,
  r00302    CHAR(1) DEFAULT '' NOT NULL,
  r00303    CHAR(8) DEFAULT '' NOT NULL,
  r00311    CHAR(1) DEFAULT '1' NOT NULL,
  r00312    CHAR(8) DEFAULT '' NOT NULL,
  CONSTRAINT pk_r00 PRIMARY KEY (r00emp, r00mac, r00esp, r00fpa)
);
