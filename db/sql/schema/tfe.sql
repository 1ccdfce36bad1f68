-- Vacation bonus bands of a union per establishment and month: months of service and absences from
-- and to, and the percentage of the bonus.
CREATE TABLE tfe (
  tfeemp  INTEGER NOT NULL,
  tfesin  INTEGER NOT NULL,
  tfemac  DATE NOT NULL,
  tfefxa  INTEGER NOT NULL,
  tfeini  INTEGER DEFAULT 0 NOT NULL,
  tfefin  INTEGER DEFAULT 0 NOT NULL,
  tfevin  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  tfeval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  tfeper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_tfe PRIMARY KEY (tfeemp, tfesin, tfemac, tfefxa)
);
