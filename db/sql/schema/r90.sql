-- Record 90 of the SEFIP file, the closing record, per establishment and competence: kept by the
-- monthly preparation; the file's closing record is built by the writer.
CREATE TABLE r90 (
  r90emp    INTEGER NOT NULL,
  r90mac    DATE NOT NULL,
  r90001    CHAR(2) DEFAULT '90' NOT NULL,
  r90003    CHAR(51) DEFAULT '999999999999999999999999999999999999999999999999999' NOT NULL,
  r90054    CHAR(306) DEFAULT '' NOT NULL,
  r90360    CHAR(1) DEFAULT '*' NOT NULL,
  CONSTRAINT pk_r90 PRIMARY KEY (r90emp, r90mac)
);
