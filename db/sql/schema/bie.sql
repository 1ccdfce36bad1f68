CREATE TABLE bie (
  bieemp  INTEGER NOT NULL,
  biefai  INTEGER NOT NULL,
  biemac  DATE NOT NULL,
  bieini  DATE,
  bieqtd  INTEGER DEFAULT 0 NOT NULL,
  bieper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  bieval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  bielim  DATE,
  biedes  VARCHAR(30) DEFAULT '' NOT NULL,
  CONSTRAINT pk_bie PRIMARY KEY (bieemp, biefai)
);
